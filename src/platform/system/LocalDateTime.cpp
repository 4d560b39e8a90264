/*
 * Stores a reading as one count of milliseconds on the local time line and derives calendar fields
 * from it on demand. Construction goes the other way: fromFields turns fields into a
 * first-of-month day plus durations. The getters split the count into a day and a time within that
 * day through the three helpers below, so no field is cached and none can disagree with another.
 */
#include "platform/system/LocalDateTime.h"

#include <fmt/format.h>

namespace zarn {

namespace {

using namespace std::chrono;

// Flooring, not truncating, keeps readings before 1970 right: 1969-12-31 23:00 is minus one hour,
// which floors to day -1 and leaves 23 hours for timeOfDay. Truncation would give day 0 and a
// negative time.
local_days dayOf(LocalDateTime::TimePoint t) { return floor<days>(t); }

hh_mm_ss<LocalDateTime::Duration> timeOfDay(LocalDateTime::TimePoint t) { return hh_mm_ss(t - dayOf(t)); }

year_month_day dateOf(LocalDateTime::TimePoint t) { return year_month_day(dayOf(t)); }

}  // namespace

LocalDateTime LocalDateTime::fromFields(int year, int month, int day, int hour, int minute, int second,
                                        int millisecond) {
    // Carry months into years first, so that year_month_day only ever sees a valid month; days, hours and the
    // rest are added as durations, which carries them as a calendar does.
    const int months = month - 1;
    // Division rounds towards zero, so negative months need their own branch. Month 14 gives
    // months 13, one year carried and February; month 0 gives months -1, -1 year carried and
    // monthInYear 11, December of the year before.
    const int carriedYears = months >= 0 ? months / 12 : -((11 - months) / 12);
    const int monthInYear = months - carriedYears * 12;
    const local_days firstOfMonth{std::chrono::year(year + carriedYears) / std::chrono::month(monthInYear + 1) / 1};
    const TimePoint time =
        firstOfMonth + days(day - 1) + hours(hour) + minutes(minute) + seconds(second) + milliseconds(millisecond);
    return LocalDateTime(time);
}

LocalDateTime LocalDateTime::earliest() { return fromFields(1, 1, 1); }

int LocalDateTime::year() const { return static_cast<int>(dateOf(time_).year()); }
int LocalDateTime::month() const { return static_cast<int>(static_cast<unsigned>(dateOf(time_).month())); }
int LocalDateTime::day() const { return static_cast<int>(static_cast<unsigned>(dateOf(time_).day())); }

int LocalDateTime::dayOfYear() const {
    const local_days newYear{dateOf(time_).year() / January / 1};
    // 1 January is zero days after itself, hence the added one.
    return static_cast<int>((dayOf(time_) - newYear).count()) + 1;
}

int LocalDateTime::weekday() const { return static_cast<int>(std::chrono::weekday(dayOf(time_)).c_encoding()); }
int LocalDateTime::hour() const { return static_cast<int>(timeOfDay(time_).hours().count()); }
int LocalDateTime::minute() const { return static_cast<int>(timeOfDay(time_).minutes().count()); }
int LocalDateTime::second() const { return static_cast<int>(timeOfDay(time_).seconds().count()); }
int LocalDateTime::millisecond() const { return static_cast<int>(timeOfDay(time_).subseconds().count()); }

std::string LocalDateTime::toString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", year(), month(), day(), hour(), minute(), second(),
                       millisecond());
}

}  // namespace zarn
