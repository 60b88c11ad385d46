// The whole curve and geometry library in one include.
#pragma once

#include "core/geometry/bezier.h"
#include "core/geometry/chine_queries.h"
#include "core/geometry/imported_curve_seam.h"
#include "core/geometry/plotters.h"
#include "core/geometry/segment_solve.h"
#include "core/geometry/segment_trace.h"
#include "core/geometry/small_helpers.h"
#include "core/geometry/vectors.h"
