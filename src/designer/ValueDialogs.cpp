#include "designer/ValueDialogs.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

namespace qx {

QString FormatByteCount(int count) {
    const QString digits = QString::number(qAbs(qint64(count)));
    QString out;
    if (count < 0)
        out += u'-';
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u' ';
        out += digits[i];
    }
    return out + QStringLiteral(" байт");
}

int SelectedIndex(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

void SelectIndex(QListWidget* list, int index) {
    if (index < 0 || index >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(list->item(index));
}

int IndexOfEntry(const QListWidget* list, const QString& text) {
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text() == text)
            return i;
    }
    return -1;
}

void OnListClick(QListWidget* list, QObject* context, std::function<void()> handler) {
    QObject::connect(list, &QListWidget::itemClicked, context, [handler] { handler(); });
    // A mouse press moves the current row too; its click follows on the release.
    QObject::connect(list, &QListWidget::currentRowChanged, context, [list, handler] {
        if (list->hasFocus() && !(QApplication::mouseButtons() & Qt::LeftButton))
            handler();
    });
}

QFrame* NewPicturePreview(QWidget* dialog, NamedLabel sizeCaption, NamedLabel size, NamedLabel previewCaption,
                          NamedLabel preview, QSize previewSize, int margin) {
    const auto label = [](NamedLabel l, const QString& text, QWidget* parent) {
        l.label = new QLabel(text, parent);
        l.label->setObjectName(l.name);
    };
    label(sizeCaption, QStringLiteral("Размер:"), dialog);
    label(size, FormatByteCount(0), dialog);
    label(previewCaption, QStringLiteral("Просмотр:"), dialog);
    auto* frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("Bevel1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    label(preview, QString(), frame);
    preview.label->setFixedSize(previewSize);
    preview.label->setAlignment(Qt::AlignCenter);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(margin, margin, margin, margin);
    frameLayout->addWidget(preview.label, 0, Qt::AlignCenter);
    return frame;
}

void SetDialogFrame(QWidget* window, int width, int height, bool sizeable, bool maximise) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (maximise)
        flags |= Qt::WindowMaximizeButtonHint;
    if (!sizeable)
        flags |= Qt::MSWindowsFixedSizeDialogHint;
    window->setWindowFlags(flags);
    if (sizeable)
        window->resize(width, height);
    else
        window->setFixedSize(width, height);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect desk = screen->availableGeometry();
        window->move(desk.x() + (desk.width() - width) / 2, desk.y() + (desk.height() - height) / 2);
    }
}

void NewDialogButtons(QWidget* parent, const QString& okCaption, QPushButton*& ok, QPushButton*& close) {
    ok = new QPushButton(okCaption, parent);
    ok->setObjectName(QStringLiteral("btnOK"));
    close = new QPushButton(QStringLiteral("Закрыть"), parent);
    close->setObjectName(QStringLiteral("btnClose"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
}

}  // namespace qx
