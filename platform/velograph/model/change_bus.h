#pragma once
// The bus every object of one plot reports its changes on: it hands each change to the plot's one
// handler and counts them (the plot's revisions), and it numbers curves and limits in the order
// they were created.

#include "velograph/export.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace velograph::model {

// What kind of change the plot reports, so that a view can decide what to redo.
enum class Change : std::uint8_t {
    Repaint,           // the picture only: colours, styles, levels, grids, band fill
    Markers,           // the picture only: a marker's place or its arrow (many a pointer move)
    Layout,            // the plot area too: texts, their fonts and visibility, tick-label formats
    Data,              // points of a curve or limit, or a limit list's offset
    Content,           // a curve, limit or marker added
    Range,             // an axis range set through the object model, or a rescale
    Pictures,          // a picture added
    Ticker,            // ticker interval or enabled state changed
    BitmapMode,        // bitmap mode switched through the object model: raises no event
    BitmapModeByUser,  // bitmap mode switched by the user through the view
    View,              // zoom, pan or reset of the view
};

class VELOGRAPH_EXPORT ChangeBus {
public:
    // Called after every change; empty by default. The plot clears it when it goes away.
    void setHandler(std::function<void(Change)> handler) { handler_ = std::move(handler); }
    // Counts every change since the plot was made.
    std::uint64_t revision() const { return revision_; }
    // Counts every change but new points: what surrounds the data stays as it was while this does.
    std::uint64_t frameRevision() const { return frameRevision_; }
    // The next number in creation order (curves and limits share one sequence).
    std::uint64_t nextOrder() { return order_++; }

    // Stores `value` and reports `change`, unless the field holds that value already: a program
    // that sets what is there (every arrow on every pointer move) costs no repaint.
    template <class T, class U>
    void assign(T& field, U&& value, Change change)
    {
        if (field == value)
            return;
        field = std::forward<U>(value);
        notify(change);
    }

    void notify(Change change)
    {
        ++revision_;
        if (change != Change::Data)
            ++frameRevision_;
        if (handler_)
            handler_(change);
    }

private:
    std::function<void(Change)> handler_;
    std::uint64_t revision_ = 0;
    std::uint64_t frameRevision_ = 0;
    std::uint64_t order_ = 0;
};

} // namespace velograph::model
