#pragma once
// Static message maps: one table per class, chained to its base class's table.
// Every entry calls its handler through a thunk made for that handler's exact type,
// so a handler of the wrong signature fails to compile.
#include "framework/commands/MessageArgs.h"
#include "framework/commands/StandardIds.h"
#include <functional>
#include <span>

class CCmdTarget;

namespace framework {

using HandlerThunk = LRESULT (*)(CCmdTarget&, const MessageArgs&);

struct MessageMapEntry {
    UINT nMessage;
    int nCode;
    UINT nID;
    HandlerThunk pfnThunk;
};

struct MessageMap {
    const MessageMap* (*pfnGetBaseMap)(); // null for the root
    std::span<const MessageMapEntry> entries;
};

// The target is the class whose map holds the entry, or a class derived from it.
template <class T> T& TargetAs(CCmdTarget& target) {
    return static_cast<T&>(target);
}

// A handler that takes nothing: a command's, OnClose, OnPaint.
template <class T, auto Handler> LRESULT VoidThunk(CCmdTarget& target, const MessageArgs&) {
    std::invoke(Handler, TargetAs<T>(target));
    return 0;
}
template <class T, auto Handler>
LRESULT UpdateCommandUiThunk(CCmdTarget& target, const MessageArgs& args) {
    std::invoke(Handler, TargetAs<T>(target), args.pCmdUI);
    return 0;
}
template <class T, auto Handler> LRESULT CreateThunk(CCmdTarget& target, const MessageArgs& args) {
    return std::invoke(Handler, TargetAs<T>(target), args.lpCreateStruct);
}
template <class T, auto Handler> LRESULT MouseThunk(CCmdTarget& target, const MessageArgs& args) {
    std::invoke(Handler, TargetAs<T>(target), args.nFlags, args.point);
    return 0;
}
template <class T, auto Handler> LRESULT KeyThunk(CCmdTarget& target, const MessageArgs& args) {
    std::invoke(Handler, TargetAs<T>(target), args.nChar, args.nRepCnt, args.nFlags);
    return 0;
}
template <class T, auto Handler> LRESULT TimerThunk(CCmdTarget& target, const MessageArgs& args) {
    std::invoke(Handler, TargetAs<T>(target), args.nIDEvent);
    return 0;
}

} // namespace framework

// clang-format off
#define DECLARE_MESSAGE_MAP()                                                                      \
protected:                                                                                         \
    static const ::framework::MessageMap* GetThisMessageMap();                                     \
    const ::framework::MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                                     \
    const ::framework::MessageMap* theClass::GetMessageMap() const {                               \
        return GetThisMessageMap();                                                                \
    }                                                                                              \
    const ::framework::MessageMap* theClass::GetThisMessageMap() {                                 \
        using ThisClass [[maybe_unused]] = theClass;                                               \
        using TheBaseClass = baseClass;                                                            \
        static constexpr ::framework::MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                                          \
            {0, 0, 0, nullptr}};                                                                   \
        static constexpr ::framework::MessageMap map{                                              \
            &TheBaseClass::GetThisMessageMap,                                                      \
            std::span<const ::framework::MessageMapEntry>(entries, std::size(entries) - 1)};       \
        return &map;                                                                               \
    }

#define ON_COMMAND(id, memberFxn)                                                                  \
    {WM_COMMAND, CN_COMMAND, (id), &::framework::VoidThunk<ThisClass, memberFxn>},

#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                        \
    {WM_COMMAND, CN_UPDATE_COMMAND_UI, (id),                                                       \
     &::framework::UpdateCommandUiThunk<ThisClass, memberFxn>},

#define ON_WM_CREATE()                                                                             \
    {WM_CREATE, 0, 0, &::framework::CreateThunk<ThisClass, &ThisClass::OnCreate>},

#define ON_WM_CLOSE() {WM_CLOSE, 0, 0, &::framework::VoidThunk<ThisClass, &ThisClass::OnClose>},

#define ON_WM_PAINT() {WM_PAINT, 0, 0, &::framework::VoidThunk<ThisClass, &ThisClass::OnPaint>},

#define ON_WM_LBUTTONDOWN()                                                                        \
    {WM_LBUTTONDOWN, 0, 0, &::framework::MouseThunk<ThisClass, &ThisClass::OnLButtonDown>},

#define ON_WM_KEYDOWN()                                                                            \
    {WM_KEYDOWN, 0, 0, &::framework::KeyThunk<ThisClass, &ThisClass::OnKeyDown>},

#define ON_WM_TIMER() {WM_TIMER, 0, 0, &::framework::TimerThunk<ThisClass, &ThisClass::OnTimer>},
// clang-format on
