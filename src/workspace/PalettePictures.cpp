/*
 * Paints the small control pictures as vector drawings and hands them out as two lists of pixmaps.
 * The helpers up to VerticalScrollBar supply the shared strokes, and the drawing functions combine
 * them in 22-unit coordinates. Picture gives a drawing a fresh pixmap and a scaled painter, so no
 * painter state carries over from one picture to the next. Within a drawing, the pen and brush
 * stay as the last helper left them, so a step that needs others must set them first.
 */
#include "workspace/PalettePictures.h"

#include <QPainter>
#include <QPainterPath>

#include <utility>

namespace qx {

namespace {

// Every picture is drawn on a 22-unit square and scaled to the size asked for.
constexpr qreal kUnits = 22;

const QColor kFrameDark(96, 96, 96);
const QColor kShadow(128, 128, 128);
const QColor kLight(255, 255, 255);
const QColor kFace(212, 208, 200);
const QColor kText(40, 40, 40);
const QColor kSelection(10, 36, 106);

// A box filled with fill, its top and left edges in one colour, the others in another:
// lit from the top left it looks raised, the other way round sunken.
void Box(QPainter& p, const QRectF& r, const QColor& fill, const QColor& topLeft, const QColor& bottomRight,
         qreal edge = 1) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRect(r);
    // Qt's default square cap runs each edge half a pen width past its ends, which closes the
    // corners. The bottom and right edges come last, so their colour wins at the top right and
    // bottom left corners.
    p.setPen(QPen(topLeft, edge));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QPen(bottomRight, edge));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

// A white box with a sunken edge: the client area of an edit-like control.
void Field(QPainter& p, const QRectF& r) { Box(p, r, kLight, kShadow, kFace); }

// A raised grey box: a button face.
void Raised(QPainter& p, const QRectF& r) { Box(p, r, kFace, kLight, kFrameDark); }

// A line of text, as a short bar.
void TextLine(QPainter& p, qreal x0, qreal x1, qreal y, const QColor& c = kText, qreal width = 1.2) {
    p.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
}

void VerticalScrollBar(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 236, 236));
    p.drawRect(r);
    // The thumb has a fixed offset and height, whatever the height of r: in a bar starting at y
    // 2.5 it spans 5.5 to 10.5.
    Raised(p, QRectF(r.left(), r.top() + 3, r.width(), 5));
}

void Button(QPainter& p) {
    Raised(p, QRectF(1.5, 5.5, 19, 11));
    p.setPen(QPen(kFrameDark, 1));
    // Raised leaves its fill as the brush; without this reset the outer frame would be filled too
    // and cover the face just drawn.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 4.5, 21, 13));
    TextLine(p, 7, 15, 11, kText, 1.6);
}

void Label(QPainter& p) {
    p.setPen(QPen(QColor(0, 0, 140), 2.4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 19), QPointF(11, 3), QPointF(17.5, 19)}));
    // At y 13 the legs' centre lines lie near x 6.9 and 15.1, so the bar's ends fall inside the
    // 2.4-unit strokes and leave no gap.
    p.drawLine(QPointF(7.3, 13), QPointF(14.7, 13));
}

void Edit(QPainter& p) {
    Field(p, QRectF(1.5, 6.5, 19, 9));
    TextLine(p, 4, 9, 11);
    // The caret, as an I-beam.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(11.5, 8), QPointF(11.5, 14));
    p.drawLine(QPointF(10, 8), QPointF(13, 8));
    p.drawLine(QPointF(10, 14), QPointF(13, 14));
}

void Memo(QPainter& p) {
    Field(p, QRectF(1.5, 1.5, 19, 19));
    // Each pair holds the y and the right end of a text line; the longest ends at 15, clear of the
    // scroll bar at 16.5. The first pair names its type so that the list's element type can be
    // deduced.
    for (const auto& [y, end] : {std::pair{5.0, 13.0}, {8.0, 15.0}, {11.0, 11.0}, {14.0, 14.0}, {17.0, 9.0}})
        TextLine(p, 4, end, y);
    VerticalScrollBar(p, QRectF(16.5, 2.5, 3.5, 17.5));
}

void RichEdit(QPainter& p) {
    Field(p, QRectF(1.5, 1.5, 19, 19));
    TextLine(p, 4, 14, 5, QColor(200, 0, 0), 2.2);
    TextLine(p, 4, 17, 9, QColor(0, 0, 200));
    TextLine(p, 4, 11, 12.5, QColor(0, 140, 0), 1.8);
    TextLine(p, 12.5, 17, 12.5, kText);
    TextLine(p, 4, 16, 16);
    // An italic stroke under the text.
    p.setPen(QPen(QColor(160, 0, 160), 1.4));
    p.drawLine(QPointF(5, 19.5), QPointF(7, 17.5));
    p.drawLine(QPointF(8, 19.5), QPointF(10, 17.5));
}

void CheckBox(QPainter& p) {
    Field(p, QRectF(2.5, 6.5, 9, 9));
    p.setPen(QPen(kFrameDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 6.5, 9, 9));
    p.setPen(QPen(Qt::black, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({QPointF(4.5, 11), QPointF(6.5, 13.5), QPointF(10, 8)}));
    TextLine(p, 14, 20.5, 11);
}

void RadioButton(QPainter& p) {
    p.setPen(QPen(kFrameDark, 1));
    p.setBrush(kLight);
    p.drawEllipse(QRectF(2.5, 6.5, 9, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(7, 11), 2.2, 2.2);
    TextLine(p, 14, 20.5, 11);
}

void ComboBox(QPainter& p) {
    Field(p, QRectF(0.5, 6.5, 21, 9));
    TextLine(p, 3, 10, 11);
    Raised(p, QRectF(14, 7.5, 6.5, 7));
    const QPolygonF arrow({QPointF(15.2, 9.7), QPointF(19.3, 9.7), QPointF(17.25, 12.7)});
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(arrow);
}

void ListBox(QPainter& p) {
    Field(p, QRectF(1.5, 1.5, 19, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(kSelection);
    p.drawRect(QRectF(2.5, 7, 13.5, 4));
    // The row at y 9 is left out: it is the middle of the selection bar, 7 to 11, and gets a light
    // text line instead.
    for (const qreal y : {5.0, 13.0, 16.5})
        TextLine(p, 4, 13, y);
    TextLine(p, 4, 13, 9, kLight);
    VerticalScrollBar(p, QRectF(16.5, 2.5, 3.5, 17.5));
}

void GroupBox(QPainter& p) {
    // An etched frame with its caption breaking the top edge.
    const QRectF r(2.5, 6.5, 17, 13);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kLight, 1));
    // The light frame, one unit down and right, goes first so that the dark one wins where they
    // cross and the line looks engraved.
    p.drawRect(r.translated(1, 1));
    p.setPen(QPen(kShadow, 1));
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    // The patch spans y 4.5 to 8.5 and so hides both top edges, the dark at 6.5 and the light at
    // 7.5, behind the caption.
    p.drawRect(QRectF(4.5, 4.5, 9, 4));
    TextLine(p, 5.5, 12.5, 6.5, QColor(0, 0, 140), 1.6);
}

void Image(QPainter& p) {
    const QRectF r(1.5, 3.5, 19, 15);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 200, 250));
    p.drawRect(r);
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QPointF(15.5, 7.5), 2.2, 2.2);
    const QPolygonF hills(
        {QPointF(1.5, 18.5), QPointF(7, 10), QPointF(11, 15), QPointF(14, 12), QPointF(20.5, 18.5)});
    p.setBrush(QColor(40, 150, 60));
    p.drawPolygon(hills);
    p.setPen(QPen(kFrameDark, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void TrayIcon(QPainter& p) {
    // The notification area at the end of the task bar, with two icons and the clock.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 110, 165));
    p.drawRect(QRectF(0, 11, 22, 10));
    Field(p, QRectF(2.5, 12.5, 18, 7));
    // Field ends with a coloured pen set, which would outline the two icons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 40));
    p.drawEllipse(QRectF(4, 14, 4, 4));
    p.setBrush(QColor(40, 160, 60));
    p.drawRect(QRectF(9.5, 14, 4, 4));
    TextLine(p, 15, 19, 16, kText, 1.4);
    // A balloon rising from the tray.
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(6.5, 1.5, 13, 7), 2, 2);
    balloon.moveTo(9, 8.5);
    balloon.lineTo(7, 12);
    balloon.lineTo(12, 8.5);
    p.setPen(QPen(kFrameDark, 1));
    p.setBrush(QColor(255, 255, 225));
    // Merging the box and its tail removes the edge they share at y 8.5, so one outline runs round
    // both. The tail's tip at y 12 overlaps the task bar, which is why the balloon is drawn after
    // it.
    p.drawPath(balloon.simplified());
    TextLine(p, 9, 17, 5, kText, 1);
}

void OpenDialog(QPainter& p) {
    // An open folder.
    const QPolygonF back({QPointF(2.5, 5.5), QPointF(8, 5.5), QPointF(9.5, 7.5), QPointF(17.5, 7.5),
                          QPointF(17.5, 18.5), QPointF(2.5, 18.5)});
    p.setPen(QPen(QColor(150, 110, 0), 1));
    p.setBrush(QColor(220, 170, 40));
    p.drawPolygon(back);
    const QPolygonF front({QPointF(2.5, 18.5), QPointF(6, 10.5), QPointF(21, 10.5), QPointF(17.5, 18.5)});
    p.setBrush(QColor(255, 215, 90));
    p.drawPolygon(front);
    // The arrow of opening.
    p.setPen(QPen(QColor(0, 110, 0), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(14, 6), QPointF(18, 2));
    p.drawPolyline(QPolygonF({QPointF(15, 2), QPointF(18, 2), QPointF(18, 5)}));
}

void SaveDialog(QPainter& p) {
    // A diskette.
    const QPolygonF disk(
        {QPointF(3.5, 2.5), QPointF(16.5, 2.5), QPointF(19.5, 5.5), QPointF(19.5, 19.5), QPointF(3.5, 19.5)});
    p.setPen(QPen(QColor(20, 30, 80), 1));
    p.setBrush(QColor(50, 70, 160));
    p.drawPolygon(disk);
    p.setPen(Qt::NoPen);
    p.setBrush(kLight);
    p.drawRect(QRectF(6, 11.5, 11, 8));
    p.setBrush(QColor(190, 190, 200));
    p.drawRect(QRectF(7, 2.5, 8, 5.5));
    p.setBrush(QColor(50, 70, 160));
    // The body's own colour makes this look like a slot cut through the metal shutter.
    p.drawRect(QRectF(12, 3.5, 2, 3.5));
    TextLine(p, 7.5, 15.5, 14, QColor(120, 120, 120), 1);
    TextLine(p, 7.5, 13, 16.5, QColor(120, 120, 120), 1);
}

void Shape(QPainter& p) {
    p.setPen(QPen(QColor(0, 0, 120), 1));
    p.setBrush(QColor(90, 140, 230));
    p.drawRect(QRectF(8.5, 8.5, 12, 12));
    p.setPen(QPen(QColor(130, 0, 0), 1));
    p.setBrush(QColor(235, 70, 60, 220));
    p.drawEllipse(QRectF(1.5, 1.5, 12, 12));
}

void Bevel(QPainter& p) {
    // A raised outer edge around a lowered inner one.
    Box(p, QRectF(2.5, 3.5, 17, 15), kFace, kLight, kFrameDark, 1.2);
    // The same two edge colours swapped turn the raised look into a sunken one, three units inside
    // the outer box.
    Box(p, QRectF(5.5, 6.5, 11, 9), kFace, kFrameDark, kLight, 1.2);
}

using Drawing = void (*)(QPainter&);

// In the order of the palette's picture indexes.
const Drawing kPictures[] = {Button,  Label,    Edit,  Memo,     RichEdit,   CheckBox,   RadioButton, ComboBox,
                             ListBox, GroupBox, Image, TrayIcon, OpenDialog, SaveDialog, Shape,       Bevel};

QPixmap Picture(int size, Drawing draw) {
    QPixmap pm(size, size);
    // A new pixmap's contents are undefined, and the drawings leave parts of the square unpainted.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // kUnits is floating point, so 28 pixels give a factor of about 1.27; an integer division
    // would give 1 and leave the picture at 22 pixels.
    p.scale(size / kUnits, size / kUnits);
    draw(p);
    return pm;
}

}  // namespace

// A picture's index is its position in kPictures, so an entry inserted in the middle shifts the
// index of each later one. QPixmap needs the GUI application object to exist before this is
// called.
QList<QPixmap> PalettePictures() {
    QList<QPixmap> out;
    for (const Drawing draw : kPictures)
        out.append(Picture(22, draw));
    return out;
}

// These indexes are separate from the palette's: the image is 2 here but 10 there. The drawings
// are scaled up as vectors, not enlarged from the small pixmaps.
QList<QPixmap> PlaceholderPictures() {
    return {Picture(28, OpenDialog), Picture(28, SaveDialog), Picture(28, Image), Picture(28, TrayIcon)};
}

}  // namespace qx
