/*
 * Paints small captioned tiles in memory and returns them as lists whose positions serve as
 * picture indexes. Both list functions hand a size, caption and fill to Tile. Nothing is cached,
 * so a second call paints the pictures again.
 */
#include "workspace/PalettePictures.h"

#include <QPainter>

namespace qx {

namespace {

// A framed tile with a short caption; enough to tell the kinds apart at a glance.
QPixmap Tile(int size, const QString& text, const QColor& fill) {
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(fill);
    // The inset of 1.5 keeps the one-pixel outline inside the pixmap and on whole pixels: for size
    // 22 the frame runs from 1.5 to 20.5.
    p.drawRoundedRect(QRectF(1.5, 1.5, size - 3, size - 3), 3, 3);
    QFont f;
    f.setPixelSize(size <= 22 ? 8 : 10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    return pm;
}

}  // namespace

QList<QPixmap> PalettePictures() {
    const struct {
        const char* text;
        QColor fill;
    } tiles[] = {
        {"Btn", QColor(220, 220, 220)}, {"Ab", QColor(255, 255, 255)},  {"ab|", QColor(240, 248, 255)},
        {"≡", QColor(240, 248, 255)},   {"RE", QColor(255, 240, 230)},  {"☑", QColor(255, 255, 255)},
        {"◉", QColor(255, 255, 255)},   {"▾", QColor(240, 248, 255)},   {"☰", QColor(240, 248, 255)},
        {"[ ]", QColor(235, 235, 235)}, {"Img", QColor(225, 245, 225)}, {"Tr", QColor(255, 250, 205)},
        {"Op", QColor(255, 236, 179)},  {"Sv", QColor(255, 236, 179)},  {"◯", QColor(230, 230, 250)},
        {"▭", QColor(230, 230, 250)},
    };
    QList<QPixmap> out;
    // Array order becomes the picture index, so moving a row changes which kind gets which
    // picture. Some captions are signs outside Latin-1, hence fromUtf8.
    for (const auto& t : tiles)
        out.append(Tile(22, QString::fromUtf8(t.text), t.fill));
    return out;
}

QList<QPixmap> PlaceholderPictures() {
    return {Tile(28, QStringLiteral("Open"), QColor(255, 236, 179)),
            Tile(28, QStringLiteral("Save"), QColor(255, 236, 179)),
            Tile(28, QStringLiteral("Img"), QColor(225, 245, 225)),
            Tile(28, QStringLiteral("Tray"), QColor(255, 250, 205))};
}

}  // namespace qx
