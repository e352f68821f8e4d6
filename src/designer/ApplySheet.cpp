// The apply step: commits the property sheet shown in the inspector to the designed
// window or control it describes and to the working design store.
#include "designer/ApplySheet.h"

#include <QScopeGuard>

#include "app/MainUnit.h"
#include "designer/FontValue.h"
#include "designer/TfrmFormEdit.h"
#include "designer/TfrmObjInsp.h"
#include "platform/Colors.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "workspace/TfrmMain.h"

namespace qx {

void ApplyDesignFont(const QString& value) {
    if (value == QLatin1String("[Default]")) {
        QFont f(QStringLiteral("MS Sans Serif"));
        f.setPointSize(10);
        f.setBold(true);
        frmFormEdit->setFont(f);
        return;
    }
    const QStringList items = FontValueItems(value);
    SplitList = items;
    QFont f = frmFormEdit->font();
    if (!items.isEmpty()) {
        f.setFamily(items[0]);
        frmFormEdit->setFont(f);
    }
    RequireFontSize(items);
    f.setPointSize(StrToInt(items[1]));
    f.setBold(HasFontStyle(items, QStringLiteral("Bold")));
    f.setItalic(HasFontStyle(items, QStringLiteral("Italic")));
    f.setUnderline(HasFontStyle(items, QStringLiteral("Underline")));
    f.setStrikeOut(HasFontStyle(items, QStringLiteral("StrikeOut")));
    frmFormEdit->setFont(f);
}

namespace {

// The designed window: every value is taken from a copy of the rows made first, because
// the surface's move and resize handlers rewrite the geometry rows while it is set.
void ApplyFormSheet() {
    TValueListEditor* vle = frmObjInspector->vle;
    QStringList v;
    // The caller has checked that there are at least 16 rows, which covers indexes 0 to 15.
    for (int r = 0; r < 16; ++r)
        v.append(vle->Value(r));
    frmFormEdit->SetCaption(v[3]);
    // An empty colour ends the step here, after the caption is set but before this function
    // touches geometry, font or store.
    if (v[4].isEmpty())
        throw EConvertError(QStringLiteral("'' is not a valid integer value"));
    const int color = ColorNameToColor(v[4]);
    frmFormEdit->SetColor(color);
    // Height, left, top and width are converted and set one by one in row order, so a bad number
    // leaves the earlier ones applied. Each call reads the other three values back from the
    // surface and so changes just one.
    const int height = StrToInt(v[9]);
    frmFormEdit->SetOuterGeometry(frmFormEdit->OuterLeft(), frmFormEdit->OuterTop(), frmFormEdit->OuterWidth(), height);
    const int left = StrToInt(v[11]);
    frmFormEdit->SetOuterGeometry(left, frmFormEdit->OuterTop(), frmFormEdit->OuterWidth(), frmFormEdit->OuterHeight());
    const int top = StrToInt(v[13]);
    frmFormEdit->SetOuterGeometry(frmFormEdit->OuterLeft(), top, frmFormEdit->OuterWidth(), frmFormEdit->OuterHeight());
    const int width = StrToInt(v[15]);
    frmFormEdit->SetOuterGeometry(frmFormEdit->OuterLeft(), frmFormEdit->OuterTop(), width, frmFormEdit->OuterHeight());
    // The font comes before the store writes, so a font value that throws leaves the form's
    // section unwritten by this step.
    ApplyDesignFont(v[7]);
    const QString form = QStringLiteral("Form");
    // Row numbers are positions in the form's sheet. Rows 9, 11, 13 and 15, the geometry, are not
    // written here, and row 4, the colour, waits until its text has been settled below.
    const struct {
        const char* key;
        int row;
    } keys[] = {{"Name", 0},     {"BorderStyle", 1}, {"BorderIcons", 2}, {"Caption", 3},
                {"Cursor", 5},   {"Enabled", 6},     {"Font", 7},        {"FormStyle", 8},
                {"Icon", 10},    {"Position", 12},   {"Visible", 14}};
    for (const auto& k : keys)
        ProjectIni->WriteString(form, QString::fromLatin1(k.key), v[k.row]);
    // Text that does not begin with "cl" is stored just as it was typed. A converted name is also
    // put back into the grid, so that the row and the store agree.
    QString colorText = v[4];
    if (colorText.startsWith(QLatin1String("cl"))) {
        // A platform colour name is kept in the form the generated source understands.
        colorText = ColorToConstName(color);
        vle->SetValue(4, colorText);
    }
    ProjectIni->WriteString(form, QStringLiteral("Color"), colorText);
}

// The QAbstractButton cast serves push buttons, check boxes and radio buttons alike. A widget of
// none of the three classes is left unchanged.
void SetCaption(QWidget* c, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(c))
        b->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(c))
        l->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(c))
        g->setTitle(text);
}

// Multi-line editors get plain line feeds, so "a\r\nb" from the sheet is set as "a\nb". A line
// edit gets the text untouched.
void SetText(QWidget* c, const QString& text) {
    QString plain = text;
    plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (auto* e = qobject_cast<QLineEdit*>(c))
        e->setText(text);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(c))
        m->setPlainText(plain);
    else if (auto* r = qobject_cast<QTextEdit*>(c))
        r->setPlainText(plain);
}

// These four change one value and pass the current partner back in, so a height change keeps the
// width and a left change keeps the top.
void SetHeight(QWidget* c, int v) { c->resize(c->width(), v); }
void SetWidth(QWidget* c, int v) { c->resize(v, c->height()); }
void SetLeft(QWidget* c, int v) { c->move(v, c->y()); }
void SetTop(QWidget* c, int v) { c->move(c->x(), v); }

void ApplyControlSheet(QWidget* c, ControlKind kind) {
    TValueListEditor* vle = frmObjInspector->vle;
    const QString name = vle->Value(0);
    auto value = [&](int r) { return vle->Value(r); };
    // Integer rows are converted in order; the first that is no number stops the step.
    auto integer = [&](int r) { return StrToInt(value(r)); };
    auto store = [&](const char* key, const QString& v) { ProjectIni->WriteString(name, QString::fromLatin1(key), v); };
    auto storeInt = [&](const char* key, int r) {
        const int n = integer(r);
        ProjectIni->WriteInteger(name, QString::fromLatin1(key), n);
        return n;
    };
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
        case ControlKind::Label: {
            storeInt("ID", 1);
            store("Caption", value(2));
            storeInt("Height", 3);
            storeInt("Left", 4);
            storeInt("Top", 5);
            store("Visible", value(6));
            if (kind == ControlKind::Label)
                store("Width", value(7));
            else
                storeInt("Width", 7);
            SetControlTag(c, integer(1));
            if (kind != ControlKind::Label)
                SetCaption(c, value(2));
            SetHeight(c, integer(3));
            SetLeft(c, integer(4));
            SetTop(c, integer(5));
            SetWidth(c, integer(7));
            if (kind == ControlKind::Label) {
                // A designed static text sizes itself to its caption; the rows and the
                // store take the size it ends up with.
                SetCaption(c, value(2));
                FitToContent(c, kind);
                vle->SetValue(3, QString::number(c->height()));
                vle->SetValue(4, QString::number(c->x()));
                vle->SetValue(5, QString::number(c->y()));
                vle->SetValue(7, QString::number(c->width()));
                ProjectIni->WriteInteger(name, "Height", c->height());
                ProjectIni->WriteInteger(name, "Left", c->x());
                ProjectIni->WriteInteger(name, "Top", c->y());
                ProjectIni->WriteInteger(name, "Width", c->width());
            }
            break;
        }
        case ControlKind::Edit:
        case ControlKind::Memo:
        case ControlKind::RichEdit: {
            storeInt("ID", 1);
            storeInt("Height", 2);
            storeInt("Left", 3);
            store("Text", value(4));
            storeInt("Top", 5);
            store("Visible", value(6));
            storeInt("Width", 7);
            const QStringList v = {value(0), value(1), value(2), value(3), value(4), value(5), value(6), value(7)};
            SetControlTag(c, StrToInt(v[1]));
            SetHeight(c, StrToInt(v[2]));
            SetLeft(c, StrToInt(v[3]));
            SetText(c, v[4]);
            SetTop(c, StrToInt(v[5]));
            SetWidth(c, StrToInt(v[7]));
            break;
        }
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
            storeInt("ID", 1);
            storeInt("Height", 2);
            storeInt("Left", 3);
            storeInt("Top", 4);
            store("Visible", value(5));
            storeInt("Width", 6);
            SetControlTag(c, integer(1));
            if (kind == ControlKind::ListBox)
                SetHeight(c, integer(2));  // a combo box's Height is its drop-down list's
            SetLeft(c, integer(3));
            SetTop(c, integer(4));
            SetWidth(c, integer(6));
            break;
        case ControlKind::Image:
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog:
        case ControlKind::TrayIcon:
            if (vle->RowCount() > 3 && vle->Key(3) == QLatin1String("Filter")) {
                store("Assotiate", value(2));
                store("Filter", value(3));
                store("Title", value(4));
                SetControlTag(c, integer(1));
            }
            if (vle->RowCount() > 2 && vle->Key(2) == QLatin1String("Image")) {
                SetControlTag(c, integer(1));
                SetHeight(c, integer(4));
                SetLeft(c, integer(5));
                SetTop(c, integer(6));
                SetWidth(c, integer(8));
                store("Image", value(2));
                store("Type", value(3));
                store("Visible", value(7));
            }
            if (vle->RowCount() > 4 && vle->Key(4) == QLatin1String("RestoreOn")) {
                const QString tray = QStringLiteral("trayicon");
                ProjectIni->WriteString(tray, "ID", value(1));
                ProjectIni->WriteString(tray, "Hint", value(2));
                ProjectIni->WriteString(tray, "Icon", value(3));
                ProjectIni->WriteString(tray, "RestoreOn", value(4));
            }
            break;
        case ControlKind::Shape:
        case ControlKind::Bevel: {
            if (vle->RowCount() > 2 && vle->Key(2) == QLatin1String("BorderType")) {
                store("BorderType", value(2));
                store("InnerBorder", value(4));
                store("OuterBorder", value(6));
                break;
            }
            auto* s = static_cast<TShape*>(c);
            store("BrushStyle", value(3));
            store("PenStyle", value(7));
            store("PenWidth", value(8));
            store("ShapeType", value(9));
            if (value(3) == QLatin1String("BS_SOLID"))
                s->SetBrushClear(false);
            if (value(9) == QLatin1String("Rectangle"))
                s->SetShapeType(TShape::Type::Rectangle);
            else if (value(9) == QLatin1String("Ellipse"))
                s->SetShapeType(TShape::Type::Ellipse);
            static const QHash<QString, Qt::PenStyle> pens = {
                {"PS_SOLID", Qt::SolidLine},         {"PS_DASH", Qt::DashLine},         {"PS_DOT", Qt::DotLine},
                {"PS_DASHDOT", Qt::DashDotLine},     {"PS_DASHDOTDOT", Qt::DashDotDotLine},
                {"PS_INSIDEFRAME", Qt::SolidLine},   {"PS_NULL", Qt::NoPen}};
            if (const auto it = pens.constFind(value(7)); it != pens.constEnd()) {
                s->SetPenStyle(*it);
                s->SetInsideFrame(value(7) == QLatin1String("PS_INSIDEFRAME"));
            }
            SetControlTag(c, integer(1));
            s->SetBrushColor(ToQColor(StringToColor(value(2))));
            SetHeight(c, integer(4));
            SetLeft(c, integer(5));
            s->SetPenColor(ToQColor(StringToColor(value(6))));
            s->SetPenWidth(integer(8));
            SetTop(c, integer(10));
            SetWidth(c, integer(11));
            break;
        }
        case ControlKind::None: break;
    }
}

}  // namespace

void TfrmMain::nApplyPropClick(QObject* sender) {
    ++ApplyPropCalls;
    LastApplyPropSender = sender;
    // An error box taking the focus from the grid must not apply the sheet a second time.
    static bool running = false;
    if (running || !frmObjInspector || !frmFormEdit)
        return;
    running = true;
    struct Reset {
        ~Reset() {
            running = false;
            frmFormEdit->SheetBeingApplied = false;
        }
    } reset;
    TValueListEditor* vle = frmObjInspector->vle;
    if (vle->RowCount() == 0)
        return;
    const QString name = vle->Value(0);
    if (name == QLatin1String("Form") && vle->RowCount() >= 16) {
        ApplyFormSheet();
        return;
    }
    QWidget* c = frmFormEdit->FindDesignedControl(name);
    if (c == frmFormEdit->sMove)
        c = nullptr;
    // The handles frame the control as the apply leaves it, also when a row stopped it
    // after the control took the rows before.
    const auto frame = qScopeGuard([&] {
        frmFormEdit->HideSizeHandles();
        frmFormEdit->ShowSizeHandles(name);
    });
    if (c) {
        frmFormEdit->SheetBeingApplied = true;
        ApplyControlSheet(c, frmFormEdit->KindOf(name));
        frmFormEdit->SheetBeingApplied = false;
    }
}

}  // namespace qx
