#pragma once
// The characters dialog of the text tools: the text to add at the left or right of every
// line, or the number of characters to delete there. The pending command's mode word
// travels in the hidden label LblTmp.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/Form.h"

class QKeyEvent;

namespace qx {

// A one-line text box that takes TAB characters: Enter adds no line break and a paste
// keeps only its first line.
class OneLineMemo : public QPlainTextEdit {
public:
    explicit OneLineMemo(QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;
};

class TfrmChars : public TForm {
    Q_OBJECT
public:
    TfrmChars();

    QLabel* Label;
    OneLineMemo* Memo;  // the text to add
    QLineEdit* Edit;    // the count: digits only
    QPushButton* btnOK;
    QPushButton* btnClose;
    QLabel* LblTmp;     // hidden: the mode word

    // Sets the captions, the box shown and the mode word for a command, then shows the
    // dialog modally.
    void Prepare(const QString& caption, const QString& label, bool countBox, const QString& mode);

    void btnOKClick(QObject* sender);
    void btnCloseClick(QObject* sender);
    bool FormKeyPress(QKeyEvent* key);
    // Drops every typed character but the digits 0 to 9 (Backspace stays).
    bool EditKeyPress(QKeyEvent* key);

protected:
    void FormShow() override;
};

extern TfrmChars* frmChars;

}  // namespace qx
