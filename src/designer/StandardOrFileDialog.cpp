#include "designer/StandardOrFileDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <utility>

#include "designer/ValueDialogs.h"
#include "platform/MessageBox.h"
#include "platform/PictureLoader.h"

namespace qx {

// The base class is initialised before m_kind, so formName is read before kind is moved from. The
// body has to use m_kind, since kind may be empty by then.
StandardOrFileDialog::StandardOrFileDialog(Kind kind) : TForm(kind.formName), m_kind(std::move(kind)) {
    SetCaption(m_kind.caption);
    SetDialogFrame(this, m_kind.width, m_kind.height);

    // Radio buttons with the same parent exclude each other in Qt, so checking one clears the
    // others; moving one to another parent would break that.
    RadioButton1 = new QRadioButton(QStringLiteral("Стандартный"), this);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    ListBox = new QListWidget(this);
    ListBox->setObjectName(QStringLiteral("ListBox"));
    ListBox->addItems(m_kind.standardNames);
    RadioButton2 = new QRadioButton(QStringLiteral("Из файла"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Button1 = new QPushButton(QStringLiteral("..."), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setFixedWidth(24);
    // Kept for the dialog's lifetime, so the last picked file is still known at the next
    // Button1Click.
    m_openDialog = std::make_unique<FileDialog>(FileDialog::Kind::Open, QStringLiteral("Открыть"), m_kind.fileFilter);
    RadioButton3 = new QRadioButton(QStringLiteral("Из ресурсов"), this);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    RadioButton3->setEnabled(false);
    if (!m_kind.resourceShown)
        RadioButton3->hide();
    ComboBox = new QComboBox(this);
    ComboBox->setObjectName(QStringLiteral("ComboBox"));
    ComboBox->setEnabled(false);
    if (!m_kind.resourceShown)
        ComboBox->hide();

    // Sets the three labels and m_preview, which the layout below needs, so it has to come before
    // the grid is filled.
    Bevel1 = NewPicturePreview(this, {Label1, QStringLiteral("Label1")}, {Label2, QStringLiteral("Label2")},
                               {Label3, QStringLiteral("Label3")}, {m_preview, m_kind.previewName}, QSize(49, 49), 4);

    NewDialogButtons(this, QStringLiteral("ОК"), btnOK, btnClose);

    auto* grid = new QGridLayout;
    grid->setContentsMargins(8, 8, 8, 8);
    grid->addWidget(RadioButton1, 0, 0);
    grid->addWidget(ListBox, 1, 0, 3, 1);
    auto* file = new QHBoxLayout;
    file->addWidget(Edit, 1);
    file->addWidget(Button1);
    grid->addWidget(RadioButton2, 4, 0);
    grid->addLayout(file, 5, 0);
    // A shown resource choice shares its row with the combo box; hidden, each has one.
    int buttonsRow = 7;
    if (m_kind.resourceShown) {
        auto* res = new QHBoxLayout;
        res->addWidget(RadioButton3);
        res->addWidget(ComboBox, 1);
        grid->addLayout(res, 6, 0);
    } else {
        grid->addWidget(RadioButton3, 6, 0);
        grid->addWidget(ComboBox, 7, 0);
        buttonsRow = 8;
    }
    auto* size = new QHBoxLayout;
    size->addWidget(Label1);
    size->addWidget(Label2, 1);
    grid->addLayout(size, 0, 1);
    grid->addWidget(Label3, 1, 1);
    grid->addWidget(Bevel1, 2, 1, Qt::AlignCenter);
    // Row 3 takes the spare height: the list, spanning rows 1 to 3, grows while the labels and
    // preview stay at the top.
    grid->setRowStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, buttonsRow, 0, 1, 2);
    ClientLayout()->addLayout(grid);

    OnListClick(ListBox, this, [this] { ListBoxClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The call is made at click time, when the derived object is complete, so it reaches the
    // override of the pure virtual method.
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnClose, &QPushButton::clicked, this, [this] { btnCloseClick(); });
}

void StandardOrFileDialog::ListBoxClick() {
    RadioButton1->setChecked(true);
    const int index = SelectedIndex(ListBox);
    if (index < 0) {
        m_preview->clear();
        return;
    }
    const QString name = ListBox->item(index)->text();
    // Kind has to supply this function; calling an empty std::function throws.
    const QPixmap picture = m_kind.standardPicture(name);
    if (picture.isNull()) {
        // The closing quote is added here, so the opening one has to come with loadError.
        MessageDlg(m_kind.loadError + name + u'\'', ApplicationTitle(), MsgIcon::Error, mbOK, this);
        return;
    }
    m_preview->setPixmap(picture);
}

void StandardOrFileDialog::Button1Click() {
    if (!Edit->text().isEmpty())
        m_openDialog->SetFileName(ResolveProjectFile(Edit->text()));
    const QString before = m_openDialog->FileName();
    if (!m_openDialog->Execute(this) || m_openDialog->FileName().isEmpty())
        return;
    const QString file = m_openDialog->FileName();
    RadioButton2->setChecked(true);
    if (file != before) {
        const QString value = DesignFileValue(file, this);
        if (value.isEmpty())
            return;
        Edit->setText(OfferCopyToProject(value));
        Label2->setText(FormatByteCount(FileByteCount(file)));
    }
    const QImage picture = LoadPictureFile(file);
    if (picture.isNull()) {
        m_preview->clear();
        MessageDlg(PictureLoadError(file), ApplicationTitle(), MsgIcon::Error, mbOK, this);
        return;
    }
    m_preview->setPixmap(QPixmap::fromImage(picture));
}

bool StandardOrFileDialog::CheckChosen(QString& value) {
    if (value == QLatin1String("-1")) {
        MessageDlg(QStringLiteral("Необходимо сделать выбор"), ApplicationTitle(), MsgIcon::Warning, mbOK, this);
        return false;
    }
    if (!RadioButton2->isChecked())
        return true;
    // A file typed into the box enters the design as a picked one does.
    if (!PutDesignFileValue(Edit, this))
        return false;
    value = Edit->text();
    return true;
}

// An empty result of any choice becomes "-1", which CheckChosen refuses: the standard choice with
// no entry selected gives an empty text, then "-1", then the warning.
QString StandardOrFileDialog::ChosenValue() const {
    QString value;
    if (RadioButton1->isChecked()) {
        const int index = SelectedIndex(ListBox);
        if (index >= 0)
            value = ListBox->item(index)->text();
    } else if (RadioButton2->isChecked()) {
        value = Edit->text();
    } else if (RadioButton3->isChecked()) {
        value = ComboBox->currentText();
    }
    return value.isEmpty() ? QStringLiteral("-1") : value;
}

void StandardOrFileDialog::Preset(const QString& value) {
    // The prefix test is case-sensitive, so a standard name in other letter case lands in the file
    // box.
    if (value.startsWith(m_kind.standardPrefix)) {
        RadioButton1->setChecked(true);
        SelectIndex(ListBox, IndexOfEntry(ListBox, value));
        // Runs after the entry is selected, because ListBoxClick previews the current selection.
        if (m_kind.presetPreviews)
            ListBoxClick();
    } else {
        RadioButton2->setChecked(true);
        // The file is not opened here, so its size and picture are not loaded.
        Edit->setText(value);
    }
}

}  // namespace qx
