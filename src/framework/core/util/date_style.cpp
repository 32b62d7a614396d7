/*
 * Renders a date from a picture, a pattern in which runs of a letter stand for parts of the date.
 * StyledDate swaps a one-letter style for its full picture; ByPicture then scans the picture,
 * copies the literals and passes each run to Field. Field returns the text for one run, but may
 * also shorten what has been written so far. Month and day names are fixed English ones, and a
 * picture that cannot be read throws through Refuse.
 */
#include <array>

#include "engine/platform/platform.h"
#include "framework/core/util/format_styles.h"

namespace Zanvo::format_styles {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
// Indexed by DayOfWeek(), so the order must stay as it is, with Sunday at 0.
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

/// The pictures that the one-letter styles stand for, as the culture that is the same everywhere writes them.
std::string_view StandardPicture(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
        case 'U':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return "MM/dd/yyyy HH:mm:ss";
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss.fffffffK";
        case 'r':
        case 'R':
            // The quotes around GMT are needed: a bare M would be read as the month.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
        default:
            Refuse(std::string_view(&letter, 1));
    }
}

// The width is a minimum: 7 in two digits is "07", but 123 stays "123".
std::string Padded(int number, int digits) {
    return fmt::format("{:0{}}", number, digits);
}

/// "+08:00" and its shorter forms, for the device's zone.
std::string ZoneOffset(int letters) {
    const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(Platform::Current().clock->ZoneOffset());
    // The sign is kept apart so that the division works on a positive number: -210 minutes give
    // 210, and so "-03:30".
    const int total = static_cast<int>(std::abs(minutes.count()));
    const char sign = minutes.count() < 0 ? '-' : '+';
    if (letters == 1) {
        return fmt::format("{}{}", sign, total / 60);
    }
    return letters == 2 ? fmt::format("{}{:02}", sign, total / 60)
                        : fmt::format("{}{:02}:{:02}", sign, total / 60, total % 60);
}

/// The first `letters` digits of the second's fraction; with `trimmed`, without the zeros at its end.
std::string Fraction(DateTime date, int letters, bool trimmed) {
    if (letters > 7) {
        Refuse(std::string(letters, trimmed ? 'F' : 'f'));
    }
    // Padding to seven digits comes before the cut, so that leading zeros survive: a remainder of
    // 500000 becomes "0500000", and three letters show "050".
    std::string digits =
        Padded(static_cast<int>(date.TimeOfDay().count() % TimeSpan::period::den), 7).substr(0, letters);
    // "0500000" is trimmed to "05", and a whole second to an empty text.
    while (trimmed && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
    }
    return digits;
}

/// One run of a letter, as "MMM" or "h".
std::string Field(DateTime date, char letter, int letters, std::string& text) {
    // Hours 0 and 12 both show as 12, and 15 shows as 3.
    const int hour12 = date.Hour() % 12 == 0 ? 12 : date.Hour() % 12;
    switch (letter) {
        case 'd':
            // One or two letters give the number, three the short name, and four or more the full
            // name.
            return letters <= 2
                       ? Padded(date.Day(), letters)
                       : std::string(kDays[date.DayOfWeek()].substr(0, letters == 3 ? 3 : std::string_view::npos));
        case 'M':
            return letters <= 2
                       ? Padded(date.Month(), letters)
                       : std::string(kMonths[date.Month() - 1].substr(0, letters == 3 ? 3 : std::string_view::npos));
        case 'y':
            // For 2024, "yy" gives "24", while three letters or more give the whole year, so
            // "yyyyy" is "02024".
            return letters <= 2 ? Padded(date.Year() % 100, letters) : Padded(date.Year(), letters);
        case 'h':
            // Letters beyond the second add no further zeros, here and in the hour, minute and
            // second below.
            return Padded(hour12, std::min(letters, 2));
        case 'H':
            return Padded(date.Hour(), std::min(letters, 2));
        case 'm':
            return Padded(date.Minute(), std::min(letters, 2));
        case 's':
            return Padded(date.Second(), std::min(letters, 2));
        case 'f':
            return Fraction(date, letters, false);
        case 'F': {
            std::string digits = Fraction(date, letters, true);
            // A fraction that shows nothing takes its point along.
            if (digits.empty() && text.ends_with('.')) {
                text.pop_back();
            }
            return digits;
        }
        case 't':
            return std::string(date.Hour() < 12 ? "AM" : "PM").substr(0, letters == 1 ? 1 : 2);
        case 'g':
            return "A.D.";
        case 'z':
            return ZoneOffset(std::min(letters, 3));
        // Of the letters in kFields only K comes here. It writes nothing, so the "O" style ends
        // with its seven fraction digits.
        default:
            return "";
    }
}

std::string ByPicture(DateTime date, std::string_view picture) {
    constexpr std::string_view kFields = "dMyhHmsfFtgzK";
    std::string text;
    for (std::size_t index = 0; index < picture.size(); ++index) {
        const char mark = picture[index];
        if (mark == '\'' || mark == '"') {
            // Only the same mark closes a quoted piece, so double quotes can hold an apostrophe. A
            // backslash inside quotes is an ordinary character.
            const std::size_t close = picture.find(mark, index + 1);
            if (close == picture.npos) {
                Refuse(picture);
            }
            text += picture.substr(index + 1, close - index - 1);
            index = close;
        } else if (mark == '\\') {
            if (index + 1 == picture.size()) {
                Refuse(picture);
            }
            text += picture[++index];
        } else if (mark == '%') {
            // Makes a picture of a single field possible: "H" alone would be looked up as a
            // standard style and refused, but "%H" gives the hour.
            continue;
        } else if (kFields.find(mark) != kFields.npos) {
            // The run reaches to the first different character. When there is none the search
            // gives npos, which the minimum turns into the picture's end.
            const std::size_t end = std::min(picture.find_first_not_of(mark, index), picture.size());
            // Field may take a point off the end of the text, so it has to finish before its
            // result is appended.
            const std::string field = Field(date, mark, static_cast<int>(end - index), text);
            text += field;
            // Stays on the run's last letter, because the loop itself steps past it.
            index = end - 1;
        } else {
            text += mark;
        }
    }
    return text;
}

}  // namespace

std::string StyledDate(DateTime date, std::string_view style) {
    if (style.empty()) {
        style = "G";
    }
    return ByPicture(date, style.size() == 1 ? StandardPicture(style.front()) : style);
}

}  // namespace Zanvo::format_styles
