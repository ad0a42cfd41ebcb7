// old_file_lines.h - the remark lines at the end of the older programs'
// input files (members 15 and 21): a count, then the lines.
#pragma once

#include <cstdio>

#include "beton/bemessung/old_file_numbers.h"
#include "beton_ec2/querschnitt/keyword_file.h"
#include "platform/log.h"

// Characters a remark line is read with (100 are kept).
inline constexpr int OLD_REMARK_READ = 101;

// Reads the remark count and at most `most` lines (a larger count is cut,
// with a line in the log). The rest of the count's line, when empty, is
// passed over; each line is read with Skip_Input_Line (OLD_REMARK_READ
// characters) and handed to store(index, text, cut), cut true when the line
// was longer. The end of the file ends the lines early. *read receives the
// number of lines stored. False (logged with item) when the count cannot
// be read or is negative.
template <typename Store> bool Old_Read_Remarks(FILE *file, int item, int most, int *read, Store store)
{
    int count;
    if (!Old_Read_Int(file, &count))
        return false;
    if (count < 0) {
        Platform_Logf("read", "Eingabedatei: Eintrag %d: Anzahl %d unzulässig", item, count);
        return false;
    }
    if (count > most) {
        Platform_Logf("read", "Bemerkungen: %d Zeilen, %d übernommen", count, most);
        count = most;
    }
    int n = 0;
    for (bool first = true; n < count; first = false) {
        int cut = 0;
        const char *text = Skip_Input_Line(file, OLD_REMARK_READ, &cut);
        if (!text)
            break;
        if (first && !*text)
            continue; // the rest of the count's line
        store(n, text, cut != 0);
        ++n;
    }
    *read = n;
    return true;
}
