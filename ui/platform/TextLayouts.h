// The one-line text layouts of a window's labels, kept for the texts they show
// again: a battle shows the same numbers and lines over and over, and laying a
// text out (shaping it) is most of what changing a label costs.
#pragma once

#include <QCache>
#include <QFont>
#include <QObject>
#include <QString>
#include <QTextLayout>
#include <memory>

class QWidget;

namespace vald {

class TextLayouts : public QObject {
  Q_OBJECT

 public:
  // How many layouts a window keeps: more than a battle's values and lines.
  static constexpr int kKept = 1024;

  // The layouts of `window`, made the first time they are asked for and gone with it.
  static TextLayouts& Of(QWidget* window);

  // `text` laid out on one line of unbounded width in `font`, as QPainter::drawText
  // lays out a line; the same layout for the same text and font while it is kept.
  std::shared_ptr<const QTextLayout> OneLine(const QString& text, const QFont& font);

 private:
  explicit TextLayouts(QObject* window);

  struct Key {
    QString text;
    QFont font;
    bool operator==(const Key&) const = default;
  };
  friend size_t qHash(const Key& key, size_t seed) noexcept { return qHashMulti(seed, key.text, key.font); }

  QCache<Key, std::shared_ptr<const QTextLayout>> kept_{kKept};
};

}  // namespace vald
