/*
 * Builds the windows' font from families tried in order, sized in pixels so that it does not
 * follow the screen's dots per inch.
 */
#include "ui/platform/WindowFont.h"

#include <QStringList>

namespace vald {

QFont WindowFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"),
                    QStringLiteral("AR PL UMing TW"), QStringLiteral("AR PL UMing HK")});
  font.setPixelSize(12);
  return font;
}

}  // namespace vald
