#pragma once

namespace framework {

// While it lives, Qt's accessibility layer reads every view's client area as a ViewAccessible.
// One at a time: Qt keeps one list of factories for the whole program.
class ViewAccessibleFactory {
public:
    ViewAccessibleFactory();
    ~ViewAccessibleFactory();
    ViewAccessibleFactory(const ViewAccessibleFactory&) = delete;
    ViewAccessibleFactory& operator=(const ViewAccessibleFactory&) = delete;
};

} // namespace framework
