// dwqb_profile_text.cpp - reader of the K7-VANT profile text (see
// dwqb_profile_text.h).
#include "didivaze/dwqb_profile_text.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "didivaze/dwqb_model.h"
#include "didivaze/qimport_exchange.h"
#include "didivaze/qimport_record.h"
#include "orvlib/orvparam_scan.h"

namespace {

constexpr int LINE_CHARS = 100;
constexpr int WIDE_LINE_CHARS = 200;
constexpr int ERROR = 99;

// The next line (at most `chars` characters) into buffer; false at the end
// of the file.
bool _Line(FILE *file, char *buffer, int chars)
{
    buffer[0] = 0;
    if (std::feof(file))
        return false;
    const int c = std::fgetc(file);
    if (c == EOF)
        return false;
    std::ungetc(c, file);
    Read_Text_Line(file, buffer, chars + 1);
    return true;
}

// The index of the node of that id in the flat arrays, or -1.
int _Node_Index(int id, int n)
{
    for (int i = 0; i < n; ++i)
        if (DWQB_MODEL.node_ids[i] == id)
            return i;
    return -1;
}

// The name between the first apostrophe and the next or the line end.
void _Take_Name(const char *line)
{
    const char *open = std::strchr(line, '\'');
    if (!open)
        return;
    const char *text = open + 1;
    const char *close = std::strchr(text, '\'');
    size_t length = close ? size_t(close - text) : std::strlen(text);
    if (length > 27)
        length = 27;
    std::memset(DWQB_MODEL.name, 0, sizeof DWQB_MODEL.name);
    std::memcpy(DWQB_MODEL.name, text, length);
}

void _Message(FILE *messages, const char *text)
{
    if (messages)
        std::fprintf(messages, " %s\n", text);
}

// True when every value is a finite number ("nan", "inf" and numbers beyond
// the range of their type, which read as infinite, are not) within +-limit;
// otherwise the message and false. Coordinates, thicknesses, radii and
// angles keep to the limit of the import's records (QIMPORT_RECORD_LIMIT):
// a node at 1e30 cm is finite as a float, but its second moments are not.
bool _Finite(FILE *messages, std::initializer_list<double> values, double limit = HUGE_VAL)
{
    for (double v : values)
        if (!std::isfinite(v) || std::fabs(v) > limit) {
            _Message(messages, "Eine Zahl im K7-VANT-Profil ist ungültig oder zu groß.");
            return false;
        }
    return true;
}

// The given-value line: flag word and up to eight values.
int _Given_Values(const char *line, FILE *messages)
{
    int flags = 0;
    double g[8] = {};
    const int count = std::sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &g[0], &g[1], &g[2], &g[3],
                                  &g[4], &g[5], &g[6], &g[7]);
    if (count < 1)
        return ERROR;
    for (int i = 0; i + 1 < count; ++i)
        if (!_Finite(messages, {g[i]}))
            return ERROR;
    Dwqb_Section_Values &sv = DWQB_MODEL.values;
    if ((flags & DWQB_GIVEN_TORSION) && count >= 2) {
        sv.IT = g[0];
        DWQB_FLAGS |= DWQB_GIVEN_TORSION;
    }
    if ((flags & DWQB_GIVEN_WARPING) && count >= 3) {
        sv.Iw = g[1];
        DWQB_FLAGS |= DWQB_GIVEN_WARPING;
    }
    if ((flags & DWQB_GIVEN_SHEAR_CENTRE) && count >= 9) {
        sv.Iw_c = g[2];
        sv.yM = g[3];
        sv.zM = g[4];
        // g6 is the warping constant about the shear centre: it belongs in
        // the warping constant in use, not in the warping asymmetry value,
        // which the calculation keeps computing.
        sv.Iw = g[5];
        sv.sectorial[0] = g[6];
        sv.sectorial[1] = g[7];
        DWQB_FLAGS |= DWQB_GIVEN_SHEAR_CENTRE;
    }
    return 0;
}

} // namespace

int Dwqb_Read_Profile_Text(FILE *file, const char *name, FILE *messages)
{
    if (!file || !name || !Find_Keyword_Line(file, name, 1))
        return ERROR;
    Dwqb_Model &M = DWQB_MODEL;
    char line[WIDE_LINE_CHARS + 1];

    if (!_Line(file, line, LINE_CHARS))
        return ERROR;
    int id = 0, extended = 0;
    const int header = std::sscanf(line, " %i %i", &id, &extended);
    if (header < 1)
        return ERROR;
    if (header < 2)
        extended = 0;
    M.ids[0] = id;
    M.ids[1] = M.ids[2] = 0;

    if (!_Line(file, line, LINE_CHARS))
        return ERROR;
    _Take_Name(line);

    int n = 0;
    if (!_Line(file, line, LINE_CHARS) || std::sscanf(line, " %d", &n) < 1 || n < 0)
        return ERROR;
    if (n > DWQB_MAX_ARRAY) {
        _Message(messages, "Es sind zuviele Knoten im K7-VANT-Profil vorhanden.");
        return ERROR;
    }
    for (int i = 0; i < n; ++i) {
        float y = 0.0f, z = 0.0f;
        if (!_Line(file, line, LINE_CHARS) || std::sscanf(line, " %d%f%f", &M.node_ids[i], &y, &z) < 3)
            return ERROR;
        if (!_Finite(messages, {y, z}, QIMPORT_RECORD_LIMIT))
            return ERROR;
        M.node_y[i] = y;
        M.node_z[i] = z;
    }
    M.node_count = n;

    int m = 0;
    if (!_Line(file, line, LINE_CHARS) || std::sscanf(line, " %d", &m) < 1 || m < 0)
        return ERROR;
    if (m > DWQB_MAX_ARRAY) {
        _Message(messages, "Es sind zuviele Kanten im K7-VANT-Profil vorhanden.");
        return ERROR;
    }
    int start_id[DWQB_MAX_ARRAY], end_id[DWQB_MAX_ARRAY], flags[DWQB_MAX_ARRAY] = {};
    Dwqb_Line_Input input[DWQB_MAX_ARRAY];
    for (int i = 0; i < m; ++i) {
        float t = 0.0f;
        if (!_Line(file, line, LINE_CHARS) ||
            std::sscanf(line, " %d%d%d%f", &M.wall_ids[i], &start_id[i], &end_id[i], &t) < 4)
            return ERROR;
        if (!_Finite(messages, {t}, QIMPORT_RECORD_LIMIT))
            return ERROR;
        M.wall_start[i] = _Node_Index(start_id[i], n);
        M.wall_end[i] = _Node_Index(end_id[i], n);
        if (M.wall_start[i] < 0 || M.wall_end[i] < 0)
            return ERROR;
        M.wall_t[i] = t;
        input[i] = Dwqb_Line_Input{t, t, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    }
    M.wall_count = m;

    if (extended >= 1 && Qimport_Available()) {
        int k = 0;
        if (!_Line(file, line, LINE_CHARS) || std::sscanf(line, " %d", &k) < 1)
            return ERROR;
        if (k > m)
            k = m;
        for (int j = 0; j < k; ++j) {
            int ignored[3];
            double v[9];
            if (!_Line(file, line, WIDE_LINE_CHARS) ||
                std::sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &flags[j], &ignored[0],
                            &ignored[1], &ignored[2], &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7],
                            &v[8]) < 13)
                return ERROR;
            if (!_Finite(messages, {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]}, QIMPORT_RECORD_LIMIT))
                return ERROR;
            // File order: t start, t end, rise, four fillet radii, angle at
            // start, angle at end.
            input[j] = Dwqb_Line_Input{v[0], v[1], v[2], v[7], v[8], v[3], v[4], v[5], v[6]};
        }
        if (!_Line(file, line, LINE_CHARS) || _Given_Values(line, messages) != 0)
            return ERROR;
    }

    for (int i = 0; i < n; ++i)
        Dwqb_Add_Node(M.node_ids[i], M.node_y[i], M.node_z[i]);
    for (int i = 0; i < m; ++i)
        Dwqb_Add_Line(M.wall_ids[i], flags[i], start_id[i], end_id[i], &input[i]);
    return 0;
}
