#pragma once
#include "framework/platform/AccessiblePart.h"
#include <QAccessible>
#include <string>
#include <vector>

class CWnd;
class QWidget;

namespace framework {

// Tells Qt's accessibility layer what reads differently in one view since it was last told:
// the view's name and description, and each part's name, description and showing, each
// change as its own event.
class AccessibleChangeReporter {
public:
    explicit AccessibleChangeReporter(QWidget& view) : m_view(view) {}

    // One part, as after a tile slid.
    void ReportPart(const CWnd& owner, int nPart);
    // Everything, as after a new deal: also one event that the view's whole content changed.
    void ReportContent(const CWnd& owner);

private:
    AccessiblePart& ToldPart(int nPart);
    void ReportPartDifferences(int nPart, const AccessiblePart& now);
    void ReportShowing(int nPart, bool bShown);
    // nChild -1 is the view itself.
    void Send(QAccessible::Event type, int nChild = -1);

    QWidget& m_view;
    std::string m_strToldName;
    std::string m_strToldDescription;
    std::vector<AccessiblePart> m_toldParts;
};

} // namespace framework
