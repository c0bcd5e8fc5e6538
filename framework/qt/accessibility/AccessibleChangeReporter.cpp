/*
 * Compares what a window says about itself and its parts with a stored copy of what was last told,
 * and sends Qt an accessibility event for each difference. Both public reports end in the same
 * comparison per part, which replaces the stored copy as it goes, so an unchanged text is not
 * announced twice.
 */
#include "framework/qt/accessibility/AccessibleChangeReporter.h"
#include "framework/docview/CWnd.h"
#include <QWidget>
#include <utility>

namespace framework {

void AccessibleChangeReporter::ReportPart(const CWnd& owner, int nPart) {
    if (nPart >= 0 && nPart < owner.GetAccessiblePartCount())
        ReportPartDifferences(nPart, owner.GetAccessiblePart(nPart));
}

void AccessibleChangeReporter::ReportContent(const CWnd& owner) {
    const std::string strName = owner.GetAccessibleName();
    if (strName != m_strToldName) {
        m_strToldName = strName;
        Send(QAccessible::NameChanged);
    }
    const std::string strDescription = owner.GetAccessibleDescription();
    if (strDescription != m_strToldDescription) {
        m_strToldDescription = strDescription;
        Send(QAccessible::DescriptionChanged);
    }
    const int nParts = owner.GetAccessiblePartCount();
    for (int i = 0; i < nParts; ++i)
        ReportPartDifferences(i, owner.GetAccessiblePart(i));
    // The loop has already grown the list as needed, so this only drops parts that are gone. With
    // five told and three left, entries 3 and 4 go, and a part 4 that returns later is compared
    // with a fresh entry.
    m_toldParts.resize(static_cast<std::size_t>(nParts));
    Send(QAccessible::VisibleDataChanged);
}

// Parts never told of read as a shown part without a name.
AccessiblePart& AccessibleChangeReporter::ToldPart(int nPart) {
    const auto index = static_cast<std::size_t>(nPart);
    // Growing may move the entries, so a reference returned earlier must not be kept across calls.
    if (index >= m_toldParts.size())
        m_toldParts.resize(index + 1);
    return m_toldParts[index];
}

void AccessibleChangeReporter::ReportPartDifferences(int nPart, const AccessiblePart& now) {
    AccessiblePart& told = ToldPart(nPart);
    // The new state is stored before any event goes out, and the old one is kept as a copy for the
    // comparisons.
    const AccessiblePart before = std::exchange(told, now);
    if (now.strName != before.strName)
        Send(QAccessible::NameChanged, nPart);
    if (now.strDescription != before.strDescription)
        Send(QAccessible::DescriptionChanged, nPart);
    if (now.bShown != before.bShown)
        ReportShowing(nPart, now.bShown);
}

// Qt's own state event for the hidden states, and the show or hide that AT-SPI passes on.
void AccessibleChangeReporter::ReportShowing(int nPart, bool bShown) {
    QAccessible::State changed;
    // These flags name the states that changed, not their new values, so they are set for showing
    // and hiding alike.
    changed.invisible = true;
    changed.offscreen = true;
    QAccessibleStateChangeEvent stateEvent(&m_view, changed);
    stateEvent.setChild(nPart);
    QAccessible::updateAccessibility(&stateEvent);
    Send(bShown ? QAccessible::ObjectShow : QAccessible::ObjectHide, nPart);
}

void AccessibleChangeReporter::Send(QAccessible::Event type, int nChild) {
    QAccessibleEvent event(&m_view, type);
    event.setChild(nChild);
    QAccessible::updateAccessibility(&event);
}

} // namespace framework
