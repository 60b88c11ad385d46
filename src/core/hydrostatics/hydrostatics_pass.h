// The hydrostatics pass: 1000 cross-sections of the hull give the displaced
// volume and weight, the waterline, the wetted surface, the centres of
// buoyancy and flotation, the form coefficients and the hull speed; the pass
// also places the cockpits and transom vertices first, and writes the data
// panel's read-outs, the waterplane outline and the volume graph.
#pragma once

#include "core/hydrostatics/hydro_state.h"
#include "core/model/hull_model.h"

namespace kv {

// The whole pass. Without a design only the empty waterplane outline is
// made. May move cockpit rims (when Auto Position Cockpits is ticked),
// transom vertices and floaters. Its steps, in order: the cockpits and their
// depths, the transom vertices, the station sweep, the waterline's ends and
// half-angles, the centres, the main measures and the coefficients, then the
// read-outs and the volume graph's centre marks.
void GetCalculations(Design& d, HydroState& s, const HydroSettings& settings);

// Waterline half-breadths (inches) at the entry and exit measuring stations,
// from s.waterlineStartX/EndX and s.entryAngleStation/exitAngleStation.
void gethalfwidths(const Design& d, HydroState& s);
// The half-angles in degrees from those half-widths, and their read-outs. A
// measuring distance of 0 gives an angle of 0.
void gethalfangles(HydroState& s);

// The beam over all the read-outs show; the pass measures it itself just
// before it writes them (see SampleTracedBeam).
double TracedBeamForReadOuts(const Design& d, const HydroSettings& settings);

}  // namespace kv
