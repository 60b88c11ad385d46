#include "core/views/view_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv {
namespace {

// Each main view reaches a state of its own, in the order of kMainViews; a
// view that is not a main view has none.
TEST(ViewState, EachMainViewHasItsOwnState) {
  ViewState view;
  for (int i = 0; i < kMainViewCount; ++i) {
    const ViewId id = kMainViews[i];
    EXPECT_EQ(MainViewIndex(id), i);
    EXPECT_TRUE(IsMainView(id));
    view.main(id).markerSize = i + 1.0;
    view.main(id).mouseMode = static_cast<MouseMode>(i);
  }
  for (int i = 0; i < kMainViewCount; ++i) {
    const ViewState& constView = view;
    EXPECT_EQ(constView.main(kMainViews[i]).markerSize, i + 1.0);
    EXPECT_EQ(&constView.main(kMainViews[i]), &view.mainViews[static_cast<std::size_t>(i)]);
    EXPECT_EQ(view.main(kMainViews[i]).mouseMode, static_cast<MouseMode>(i));
  }
  for (ViewId other : {ViewId::None, ViewId::Stations, ViewId::SectionEditor, ViewId::VolumeGraph}) {
    EXPECT_FALSE(IsMainView(other));
    EXPECT_EQ(MainViewIndex(other), -1);
    EXPECT_THROW(view.main(other), std::out_of_range) << static_cast<int>(other);
  }
}

}  // namespace
}  // namespace kv
