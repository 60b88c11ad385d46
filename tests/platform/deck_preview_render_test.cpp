// The deck page's previews rendered offscreen, and the deck-style pictures
// the program ships: each is the two previews of its style at the wizard's
// defaults, the top view above the side view, so the page shows the deck the
// editors will start from.
//
// KORVANEL_WRITE_DECK_PICTURES=1 redraws the sixteen pictures into data/;
// otherwise the shipped ones must match the drawing pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <string>

#include "core/wizard/wizard_pages.h"
#include "platform/image_surface.h"
#include "support/deck_style_state.h"
#include "support/golden.h"

namespace kv {
namespace {

// The size of the deck-style page's picture box (11895 x 2415 twips at 15
// twips a pixel); each view takes half its height.
constexpr int kWidth = 793;
constexpr int kViewHeight = 80;

QImage DeckStylePicture(int code) {
  WizardState s = test::DeckStyleState(code);
  platform::ImageSurface top(kWidth, kViewHeight), side(kWidth, kViewHeight);
  top.setTwipsPerPixel(15.0, 15.0);
  side.setTwipsPerPixel(15.0, 15.0);
  DrawWizardDeckViews(s, &top, &side, 1.0);
  QImage picture(kWidth, 2 * kViewHeight + 1, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.drawImage(0, 0, top.image());
  p.setPen(QColor(192, 192, 192));
  p.drawLine(0, kViewHeight, kWidth - 1, kViewHeight);
  p.drawImage(0, kViewHeight + 1, side.image());
  p.end();
  return picture;
}

// One style of each family.
TEST(DeckPreviewRender, OneStyleOfEachFamily) {
  for (int code : {0, 2, 7, 701, 1601}) {
    SCOPED_TRACE(code);
    test::ExpectGolden(DeckStylePicture(code), "deck_preview_" + std::to_string(code));
  }
}

std::string PictureFile(const DeckStyleRow& row) {
  const std::string name = row.picture;
  return std::string(KORVANEL_FIXTURES) + "/../../data/" + name.substr(0, name.rfind('.')) + ".png";
}

TEST(DeckPreviewRender, ShippedPicturesShowEachStyle) {
  const bool write = qEnvironmentVariableIntValue("KORVANEL_WRITE_DECK_PICTURES") == 1;
  int pictures = 0;
  for (const DeckStyleRow& row : DeckStyleTable()) {
    if (row.code == 907) continue;  // the imported hull shows code 7's picture
    SCOPED_TRACE(row.code);
    const QImage drawn = DeckStylePicture(row.code);
    const QString file = QString::fromStdString(PictureFile(row));
    if (write) {
      ASSERT_TRUE(drawn.save(file, "PNG")) << file.toStdString();
    } else {
      const QImage shipped = QImage(file).convertToFormat(QImage::Format_RGB32);
      ASSERT_FALSE(shipped.isNull()) << file.toStdString();
      EXPECT_TRUE(shipped == drawn) << file.toStdString();
    }
    ++pictures;
  }
  EXPECT_EQ(pictures, 16);
}

}  // namespace
}  // namespace kv
