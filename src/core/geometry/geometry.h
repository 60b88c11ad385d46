// The pure curve and geometry library in one include: points, vectors,
// Beziers, segment solvers and the small helpers. Nothing here knows the hull
// model; the questions asked of a design live with the model and in
// core/hull.
#pragma once

#include "core/geometry/bezier.h"
#include "core/geometry/points.h"
#include "core/geometry/segment_solve.h"
#include "core/geometry/small_helpers.h"
#include "core/geometry/vectors.h"
