// The joint editor's picture: the developed panel of the joint being shaped,
// its two flat edges, the joint drawn as the red outlines of its cutting gap,
// and the joint's control points with their handle lines. The view is
// centred on the joint's chord and sized from it by the zoom; picture
// coordinates are flat-panel inches, x to the right and y downwards, so the
// mouse arrives in the joint's own coordinates.
#pragma once

#include "core/draw/picture_surface.h"
#include "core/model/hull_model.h"
#include "core/panels/panel_records.h"

namespace kv {

// The zoom slider (1..10, a larger value shows more) and the two scroll
// bars (0..100, 50 at rest, half an inch a step).
struct JointEditorView {
  int zoom = 6;
  int hScroll = 50;
  int vScroll = 50;
};

// The area of the flat panel the picture shows. shown is false when the
// editor has no joint to show (none selected, or a joint whose panel or
// edge points the development does not have).
struct JointEditorFrame {
  bool shown = false;
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
  double viewWidth = 0.0;
  double viewHeight = 0.0;
};

// The frame for joint j in a picture of the given aspect (width / height).
JointEditorFrame JointEditorFrameOf(const Design& d, const PanelDevelopment& dev, int j,
                                    const JointEditorView& view, double aspect);

// Clears the picture to white and, when there is a joint to show, draws it
// in the frame returned. The joint's gap is 1/2^gapExponent inch; the gap
// outlines are sampled at a tenth of curveStep.
JointEditorFrame redrawJointEditor(PictureSurface& surface, const Design& d, const PanelDevelopment& dev,
                                   int j, const JointEditorView& view, int gapExponent, double curveStep);

// One segment with its gap in the editor's style: red outlines two pixels
// wide, sampled at a tenth of the curve step.
void drawJointSegment(PictureSurface& surface, const JointSegment& segment, int taperMode, int gapExponent,
                      double curveStep = 0.1);

}  // namespace kv
