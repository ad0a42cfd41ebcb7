// keyword_file_write.cpp - the block writer of the polygon keyword text
// file and the writer of a circular or ring section as a polygon file
// (contracts in keyword_file.h).
#include <cmath>

#include "beton_ec2/querschnitt/keyword_file.h"
#include "platform/gui/message.h"

namespace {

const double PI = 3.14159265358979323846;
const int DEFAULT_SEGMENTS = 32;
// A boundary block of more points could not be read back (table of 256
// rows, see keyword_file.h).
const int MOST_SEGMENTS = 254;

// The comment block. Its umlauts are bytes of the Windows code page
// (0xF6 ö, 0xE4 ä), as the peers that read the file expect.
const char *const COMMENT[] = {
    "#Kommentar",
    " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang einer Zeile",
    " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.",
    " In den folgenden Zeilen k\xF6"
    "nnen bis zu 6 verschiedene Argumente folgen, die mittels eines Leerzeichens,",
    " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum n\xE4"
    "chsten Steuerwort gelesen.",
    "",
};

// One block of n points on the radius r, from angle 0 counter-clockwise.
bool Write_Circle(FILE *file, const char *keyword, double r, int n)
{
    if (std::fprintf(file, "%s\n", keyword) < 0)
        return false;
    const double step = 2.0 * PI / n;
    for (int k = 0; k < n; ++k)
        if (std::fprintf(file, " %f %f\n", r * std::cos(k * step), r * std::sin(k * step)) < 0)
            return false;
    return std::fprintf(file, "\n") >= 0;
}

} // namespace

int Write_Keyword_Block(FILE *file, const double *y, const double *z, const double *third, int per_row,
                        int rows, const char *name)
{
    if (!file || per_row < 1 || per_row > 3)
        return 0;
    const char *block = name ? name : "";
    if (rows <= 0)
        return std::fprintf(file, "#%s\n\n", block) < 0 ? 0 : 1;
    const double *columns[3] = {y, z, third};
    for (int k = 0; k < per_row; ++k)
        if (!columns[k])
            return 0;
    if (std::fprintf(file, "#%s\n", block) < 0)
        return 0;
    for (int r = 0; r < rows; ++r) {
        for (int k = 0; k < per_row; ++k)
            if (std::fprintf(file, " %f", columns[k][r]) < 0)
                return 0;
        if (std::fputc('\n', file) == EOF)
            return 0;
    }
    return std::fputc('\n', file) == EOF ? 0 : 1;
}

int Write_Polygon_Keyword_File(double r_outer, double r_inner, double c_outer, double c_inner, int line_bars,
                               int segments)
{
    const bool opening = r_inner > 0.01;
    // The negated comparisons also refuse values that are not numbers.
    if (!(r_outer > 0.0) || !(c_outer >= 0.0) || !(c_outer < r_outer) ||
        (opening && (!(c_inner >= 0.0) || !(r_inner + c_inner < r_outer - c_outer)))) {
        PrintMessage("%s", "Kreisquerschnitt: Radien und Achsabstände überprüfen !");
        return 0;
    }
    int n = segments < 1 ? DEFAULT_SEGMENTS : segments;
    if (n > MOST_SEGMENTS) {
        n = MOST_SEGMENTS;
        PrintMessage("Anzahl der Segmente auf %d begrenzt !", MOST_SEGMENTS);
    }
    FILE *file = Open_Keyword_File(1);
    if (!file)
        return 0;
    std::rewind(file);
    bool ok = true;
    for (const char *line : COMMENT)
        ok = ok && std::fprintf(file, "%s\n", line) >= 0;
    const char *bars_1 = line_bars ? "#Linienbewehrungszug 1 (je 2 Argumente: y-,z-Koordinate in cm)"
                                   : "#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)";
    const char *bars_2 = line_bars ? "#Linienbewehrungszug 2 (je 2 Argumente: y-,z-Koordinate in cm)"
                                   : "#Einzelbewehrungsgruppe 2 (je 2 Argumente: y-,z-Koordinate in cm)";
    ok = ok && Write_Circle(file, "#Berandung (je 2 Argumente: y-,z-Koordinate in cm)", r_outer, n);
    ok = ok && Write_Circle(file, bars_1, r_outer - c_outer, n);
    if (opening) {
        ok = ok && Write_Circle(file, "#Aussparung (je 2 Argumente: y-,z-Koordinate in cm)", r_inner, n);
        ok = ok && Write_Circle(file, bars_2, r_inner + c_inner, n);
    }
    return Close_Keyword_File(file, ok) == 0 ? 1 : 0;
}
