#pragma once

namespace lumivik {

// Qt ends the program with exit(1) when the connection to the display breaks: the status of a
// cancelled pick. While one of these lives, that end is status 2 instead, with one line of the
// report category saying why.
class LostDisplayReport {
public:
    LostDisplayReport();
    ~LostDisplayReport();
    LostDisplayReport(const LostDisplayReport&) = delete;
    LostDisplayReport& operator=(const LostDisplayReport&) = delete;
};

} // namespace lumivik
