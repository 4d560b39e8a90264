#pragma once

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zarn {

/// Mends the members of a record just read from the save file that the game cannot use as they stand (an array
/// of the wrong length, a number outside its range or not finite), one member at a time, with a warning naming
/// the record and the member, so that one bad value never costs the player the rest of the record.
class RecordRepair {
public:
    explicit RecordRepair(std::string_view record) : record_(record) {}

    /// A number that is not finite becomes `fallback`.
    void finite(float& value, float fallback, std::string_view member);
    /// A number outside `low`..`high` is brought to the nearer end.
    void range(int& value, int low, int high, std::string_view member);
    /// An array of another length than `length` keeps its first items and takes the rest from `fallback`
    /// (whose length must be `length`).
    template <class T>
    void length(std::vector<T>& value, const std::vector<T>& fallback, std::string_view member) {
        if (value.size() == fallback.size()) return;
        warn(member, "has " + std::to_string(value.size()) + " items instead of " + std::to_string(fallback.size()) +
                         (value.size() < fallback.size() ? "; the missing ones take their defaults"
                                                         : "; the ones beyond are dropped"));
        const std::size_t kept = value.size() < fallback.size() ? value.size() : fallback.size();
        std::vector<T> mended(fallback);
        for (std::size_t i = 0; i < kept; ++i) mended[i] = value[i];
        value = std::move(mended);
    }

    /// How many members were mended.
    int repairs() const { return repairs_; }

private:
    void warn(std::string_view member, const std::string& problem);

    std::string record_;
    int repairs_ = 0;
};

}  // namespace zarn
