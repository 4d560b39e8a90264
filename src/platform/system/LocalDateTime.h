#pragma once

#include <chrono>
#include <compare>
#include <string>

namespace zarn {

/// A wall-clock reading in the player's own time zone, to the millisecond, as the player would read it on a
/// calendar. It carries no zone: arithmetic is plain calendar arithmetic, so adding a day across a daylight-saving
/// change still lands on the same hour of the next day.
class LocalDateTime {
public:
    using Duration = std::chrono::milliseconds;
    using TimePoint = std::chrono::local_time<Duration>;

    /// 1970-01-01 00:00:00.000.
    constexpr LocalDateTime() = default;
    constexpr explicit LocalDateTime(TimePoint time) : time_(time) {}

    /// A reading from its fields: month 1..12, day 1..31, hour 0..23 and so on. Fields out of range are carried over
    /// as on a calendar (the 32nd of January is the 1st of February, hour 24 the next day's midnight).
    static LocalDateTime fromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                    int millisecond = 0);
    /// The earliest reading there is (year 1, 1 January): earlier than any real clock's.
    static LocalDateTime earliest();

    int year() const;
    int month() const;      ///< 1..12
    int day() const;        ///< 1..31, the day of the month
    int dayOfYear() const;  ///< 1..366
    int weekday() const;    ///< 0 Sunday .. 6 Saturday
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;

    TimePoint timePoint() const { return time_; }

    /// "YYYY-MM-DD hh:mm:ss.mmm".
    std::string toString() const;

    friend LocalDateTime operator+(LocalDateTime a, Duration d) { return LocalDateTime(a.time_ + d); }
    friend LocalDateTime operator-(LocalDateTime a, Duration d) { return LocalDateTime(a.time_ - d); }
    friend Duration operator-(LocalDateTime a, LocalDateTime b) { return a.time_ - b.time_; }
    friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;

private:
    TimePoint time_{};
};

}  // namespace zarn
