#pragma once

namespace zarn {

/// What the cave's touch controller asks of any row it was tapped on.
class IRowScrollView {
public:
    /// Opens the info popup; `i` is the row's place among its list's children (the header is 0).
    virtual void ShowInfo(int i) = 0;
    /// The row's buy button was tapped.
    virtual void StartBuyingForMeats() = 0;

protected:
    ~IRowScrollView() = default;
};

}  // namespace zarn
