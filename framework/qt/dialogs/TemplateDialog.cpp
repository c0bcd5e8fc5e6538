/*
 * Turns a dialog template into a fixed-size, application-modal Qt window and leaves the decision
 * to close it to a CDialog. The constructor sets the font first, measures the base units from it,
 * and only then converts the template's units to pixels. Accepting or rejecting calls the
 * CDialog's handler, and the window closes only if the dialog has then ended. Centring is merely
 * requested beforehand and carried out by the next show.
 */
#include "framework/qt/dialogs/TemplateDialog.h"
#include "framework/dialogs/CDialog.h"
#include "framework/qt/start/Translations.h"
#include "framework/qt/windows/IconLoader.h"
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <utility>

namespace framework {
namespace {

// Multiplies in 64 bits and adds half the divisor to round: 7 units at a base of 6 over 4 give (42
// + 2) / 4 = 11.
int MulDiv(int nNumber, int nNumerator, int nDenominator) {
    return static_cast<int>((static_cast<long long>(nNumber) * nNumerator + nDenominator / 2) /
                            nDenominator);
}

// The template's face when the desktop has it, else the default sans face, at its size.
QFont DialogFont(const DialogResource& dialogTemplate) {
    QFont font;
    const QString face = QString::fromUtf8(dialogTemplate.lpszTypeface);
    if (QFontDatabase::hasFamily(face)) {
        font.setFamily(face);
    } else {
        font.setFamily(QStringLiteral("Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
    }
    font.setPointSize(dialogTemplate.pointSize);
    font.setWeight(QFont::Weight(dialogTemplate.weight ? dialogTemplate.weight : 400));
    font.setItalic(dialogTemplate.italic != 0);
    return font;
}

// A static text without SS_NOPREFIX takes "&" as a mnemonic mark; it is not shown.
QString StaticText(const DialogItemResource& item) {
    // Translated first, so that the marks removed are those of the text really shown.
    QString text = Translated(item.lpszText);
    if (item.style & SS_NOPREFIX)
        return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after a mark is copied unexamined, so "&&" leaves one "&"; a lone "&" at
        // the very end stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

TemplateDialog::TemplateDialog(CDialog& dialog, const DialogResource& dialogTemplate,
                               QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint),
      m_dialog(dialog) {
    setFont(DialogFont(dialogTemplate));
    const QFontMetrics metrics(font());
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The string has 52 letters, so its advance over 26 is twice the average width, which is then
    // halved and rounded: 390 gives 15, then 8.
    m_nBaseUnitX = (metrics.horizontalAdvance(letters) / 26 + 1) / 2;
    m_nBaseUnitY = metrics.height();

    setWindowTitle(Translated(dialogTemplate.lpszCaption));
    setFixedSize(ToPixelsX(dialogTemplate.cx), ToPixelsY(dialogTemplate.cy));
    for (const DialogItemResource& item : dialogTemplate.items)
        AddControl(item);
    setFocusPolicy(Qt::StrongFocus);
    setWindowModality(Qt::ApplicationModal);

    // Where no window manager is there to turn Alt+F4 into a close request.
    auto* close = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(close, &QShortcut::activated, this, &TemplateDialog::reject);
}

int TemplateDialog::ToPixelsX(int nUnits) const {
    return MulDiv(nUnits, m_nBaseUnitX, 4);
}

int TemplateDialog::ToPixelsY(int nUnits) const {
    return MulDiv(nUnits, m_nBaseUnitY, 8);
}

// Only static controls become widgets; an item of another class is skipped. The dialog, as parent,
// owns each label.
void TemplateDialog::AddControl(const DialogItemResource& item) {
    if (item.windowClass != STATIC_CLASS)
        return;
    auto* label = new QLabel(this);
    label->setFocusPolicy(Qt::NoFocus);
    label->setTextFormat(Qt::PlainText);
    const QPoint at(ToPixelsX(item.x), ToPixelsY(item.y));
    // The control's type is a number held in the masked bits, not a flag, so it is compared whole.
    if ((item.style & SS_TYPEMASK) == SS_ICON) {
        // An icon control takes the icon's own size, not the template's.
        const QPixmap pixmap = LoadIconImage(item.nIconID, 32);
        label->setPixmap(pixmap);
        label->setGeometry(QRect(at, pixmap.deviceIndependentSize().toSize()));
    } else {
        label->setText(StaticText(item));
        label->setGeometry(QRect(at, QSize(ToPixelsX(item.cx), ToPixelsY(item.cy))));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

void TemplateDialog::CentreOver(QWidget* owner) {
    m_bCentre = true;
    m_owner = owner;
}

// Once shown, when the size of its frame is known.
void TemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The request is used up here, so a later show leaves the dialog where the user moved it.
    if (!std::exchange(m_bCentre, false))
        return;
    QRect area;
    if (m_owner != nullptr && m_owner->isVisible() && !m_owner->isMinimized())
        area = m_owner->frameGeometry();
    else
        area = (m_owner ? m_owner->screen() : screen())->availableGeometry();
    const QSize frame = frameGeometry().size();
    // move() places the frame's corner: a 300 wide frame over an owner 800 wide at x 100 goes to
    // 100 + 250 = 350.
    move(area.x() + (area.width() - frame.width()) / 2,
         area.y() + (area.height() - frame.height()) / 2);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event); // Esc: reject()
}

void TemplateDialog::accept() {
    m_dialog.OnOK();
    FinishIfEnded();
}

void TemplateDialog::reject() {
    m_dialog.OnCancel();
    FinishIfEnded();
}

// The base class's accept() and reject() are not called, so done() here is what closes the window,
// with the CDialog's own result. If the handler did not end the dialog, it stays open.
void TemplateDialog::FinishIfEnded() {
    if (m_dialog.HasEnded())
        done(m_dialog.GetResult());
}

} // namespace framework
