// One frame of the 3D view as a list of draws: what the view's check boxes
// ask for of the mesh store, and the bulkheads, transoms, flotation
// compartments and seats built straight from the design. The window hands
// each draw to the graphics device as it is; it computes nothing itself.
#pragma once

#include <vector>

#include "core/model/hull_model.h"
#include "core/render3d/lit_vertex.h"
#include "core/render3d/mesh_store.h"

namespace kv {

// The display check boxes, read anew for every frame.
struct FrameOptions {
  bool solidPanels = true;  // "Solid Panels"
  bool wireFrame = true;    // "Wire Frame"
  bool hull = true;         // "Hull"
  bool deck = true;         // "Deck"
  bool bulkheads = true;    // "Bulkheads": transoms, compartments and seats too
  bool water = false;       // "Water"
};

// The clear colour of every frame, packed.
inline constexpr std::uint32_t kFrameClearColour = 0x00AABBCCu;

struct FrameDraw {
  enum class Kind { Strip, Triangles };
  Kind kind = Kind::Strip;
  std::vector<LitVertex> vertices;
};

// The draws of one frame in the order they are made. A strip with too few
// vertices for a triangle is left out.
std::vector<FrameDraw> BuildFrame(const MeshStore& mesh, const Design& d, const FrameOptions& options);

}  // namespace kv
