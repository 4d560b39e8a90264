#pragma once

namespace zarn {

/// A value shown against a maximum: a bar or a slider, as the bar shaker reads either.
class IBar {
public:
    virtual float CurrentValue() const = 0;
    virtual void setCurrentValue(float value) = 0;
    virtual float MaxValue() const = 0;
    virtual void setMaxValue(float value) = 0;

protected:
    ~IBar() = default;
};

}  // namespace zarn
