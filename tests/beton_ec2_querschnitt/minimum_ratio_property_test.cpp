// The minimum reinforcement against the largest ratio as a property over
// generated positions, on both roads (the standard section's strip model
// and the general section) and under both annexes (the recommended values
// and the German annex), with the largest ratio drawn on either side of
// what the rows need. Every row of the bending design that the result
// carries (the combination and the minimum rows behind it: the (9.1N) rows
// of the standard section, the cracking-moment rows of the German annex):
// - holds at most rho_max A_c in all, and is carried whenever it needs no
//   more than that by hand: the bare design (no minimum, no limit) with
//   the minimum of its rule added where the bare design holds less (the
//   beam minimum spread evenly over the bars at the face of the designable
//   groups most at the face, each such bar at least its even share, or
//   the column minimum on top of it); a minimum row of the strip model its
//   hand minimum alone;
// - holds its minimum at the face that it stretches, by hand: (9.1N)
//   A_s,min = rho b_t d with rho = max(0.26 f_ctm / f_yk, 0.0013) =
//   0.0015062 (C30/37: f_ctm = 0.30 x 30^(2/3) = 2.8965 N/mm2, B500) in
//   the bars at that face (a group by its share of bars there); the
//   cracking-moment row the steel whose resistance, by the hand model
//   below, reaches M_cr = f_ctm W of the gross section; the column minimum
//   of EN 1992-1-1, 9.5.2 (2), max(0.10 N_Ed / f_yd, 0.002 A_c) with the
//   recommended values, 0.15 N_Ed / f_yd under the German annex (f_yd =
//   500 / 1.15 N/mm2), for a column under the axial force N_Ed drawn with
//   that option;
// - leaves every group without bars at that face as the design made it;
// - holds no group of the general section beyond its largest area A_s1.
// A column whose groups hold less than its minimum at most (the designable
// ones at A_s1, the fixed ones at their areas) fails.
// Every other row needs more than the limit and fails; a minimum row's
// reason names the ratio of its whole requirement (beyond the limit; as a
// rule the ratio of the layout without the limit, which a design whose
// ranks fill one after the other may arrange otherwise) and the user's
// limit. A minimum row cut to the limit holds less than its minimum.
//
// The hand model of the resistance (independent of the engines): a
// rectangle w x H bent about one axis, the concrete edge at eps_cu2 = 3.5
// per mille with the parabola-rectangle of EN 1992-1-1, 3.1.7 (alpha_R =
// 0.8095, k_a = 0.4160 of x; f_cd = alpha_cc 30 / 1.5 with alpha_cc 1.0, or
// 0.85 under the German annex), the bars elastic-plastic at f_yk = 500
// N/mm2 with E_s = 200000 N/mm2 and no limit strain (no design with a limit
// strain resists more), x from the equilibrium of the forces.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "beton_ec2/querschnitt/model_check.h"
#include "beton_ec2/querschnitt/result_store.h"
#include "calc_run_fixture.h"
#include "polygon_layout_fixture.h"

namespace {

const double F_CTM = 0.30 * std::pow(30.0, 2.0 / 3.0);       // N/mm2
const double RHO = std::max(0.26 * F_CTM / 500.0, 0.0013);   // (9.1N)
constexpr double FACE_TOLERANCE = 1.0;                       // cm: bars this much less deep count at d
constexpr double RATIO_TOLERANCE = 0.001;                    // percentage points
const double F_YD = 500.0 / 1.15;                            // N/mm2

using Bar = polygon_layout::Spot;

// One reinforcement item of the result: a face of the strip model, or a
// group of the general section with its bars (points) or its lines (each
// a bar's steel spread along it).
using Item = polygon_layout::Group;

enum Road { STANDARD, RECTANGLE, POLYGON };

struct Layout {
    Road road;
    bool german;
    int option; // minimum reinforcement: 1 by combination, 2 beams, 3 columns
    int variant; // RECTANGLE: 0 side lines, 1 corner bars
    double b, h, top, bottom, side; // cm: width, height, covers (top z = 0, bottom z = H)
    std::vector<Item> items;
    double n;        // kN, compression negative
    double m_y, m_z; // kNm
};

std::string Describe(const Layout &l)
{
    std::ostringstream s;
    s << (l.road == STANDARD ? "standard" : l.road == RECTANGLE ? "rectangle" : "polygon")
      << (l.german ? " DE" : " REC") << " option " << l.option << " variant " << l.variant << " b/h " << l.b << "/"
      << l.h << " covers " << l.top << "/" << l.bottom << "/" << l.side << " N " << l.n << " M_y/M_z " << l.m_y
      << "/" << l.m_z;
    polygon_layout::Describe_Groups(s, l.items);
    return s.str();
}

// The items of a strip model (top, bottom face) and of the general
// rectangle (side lines top, left, bottom, right; or corner bars) in the
// frame of the result: y across the width about 0, z from the top face.
void Standard_Items(Layout &l)
{
    const double w = l.b / 2.0 - l.side, zt = l.top, zb = l.h - l.bottom;
    const Bar p[4] = {{w, zb}, {-w, zb}, {-w, zt}, {w, zt}};
    l.items.clear();
    if (l.road == STANDARD) {
        l.items.resize(2);
        l.items[0].points = {{0.0, zt}};
        l.items[1].points = {{0.0, zb}};
        return;
    }
    l.items.resize(4);
    for (int j = 0; j < 4; ++j) {
        if (l.variant == 0)
            l.items[j].lines = {{p[j], p[(j + 1) % 4]}};
        else
            l.items[j].points = {p[j]};
    }
}

// The generator's seed: 128, or another one from K7_PROPERTY_SEED to run
// the property over other layouts.
unsigned Seed()
{
    const char *seed = std::getenv("K7_PROPERTY_SEED");
    return seed && *seed ? static_cast<unsigned>(std::strtoul(seed, nullptr, 10)) : 128u;
}

std::vector<Layout> Generated_Layouts()
{
    std::mt19937 random(Seed());
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<Layout> layouts;
    for (int i = 0; i < 240; ++i) {
        Layout l{};
        l.road = static_cast<Road>(i % 3);
        l.german = (i / 3) % 2 == 1;
        l.option = pick(0, 5) == 0 ? 3 : pick(1, 2);
        l.variant = pick(0, 1);
        l.b = 5.0 * pick(5, 10);
        l.h = 5.0 * pick(8, 18);
        l.top = pick(4, 7);
        l.bottom = pick(4, 7);
        l.side = pick(4, 6);
        const double m = pick(4, 30) * (pick(0, 1) ? 1.0 : -1.0);
        l.m_y = m, l.m_z = 0.0;
        // A column (option 3) under an axial force, so that the column
        // minimum takes its force term.
        l.n = l.option == 3 ? -10.0 * pick(5, 150) : 0.0;
        if (l.road != STANDARD) {
            switch (pick(0, 3)) {
            case 0: l.m_y = 0.0, l.m_z = m / 2; break;
            case 1: l.m_z = pick(-8, 8); break;
            default: break;
            }
        }
        if (l.road != POLYGON) {
            Standard_Items(l);
        } else {
            // A rectangle as a polygon (y from 0 to b): a layer at each face,
            // groups with bars at both faces, a bar at mid-height, a ring
            // of lines along the covers; some of them.
            const double c = l.side, b = l.b, h = l.h;
            std::vector<Item> all(6);
            all[0].points = {{c + 3, h - c}, {b / 2, h - c}, {b - c - 3, h - c}};
            all[1].points = {{c + 3, c}, {b - c - 3, c}};
            all[2].points = {{c, c + 2}, {c, h - c - 2}};
            all[3].points = {{b - c, c + 2}, {b - c, h - c - 2}};
            all[4].points = {{b / 2, h / 2}};
            const Bar ring[4] = {{c + 1, c + 1}, {b - c - 1, c + 1}, {b - c - 1, h - c - 1}, {c + 1, h - c - 1}};
            for (int j = 0; j < 4; ++j)
                all[5].lines.push_back({ring[j], ring[(j + 1) % 4]});
            for (Item &item : all)
                if (pick(0, 2) > 0 || l.items.empty())
                    l.items.push_back(item);
            // At least two groups; a second group never repeats the bars
            // of the first (coincident bars are no position).
            if (l.items.size() < 2)
                l.items.push_back(l.items[0].points == all[0].points ? all[1] : all[0]);
            l.top = l.bottom = c; // the covers of the polygon's outermost bars, for the description
        }
        for (Item &item : l.items) {
            const int kind = pick(0, 9);
            if (kind == 0) {
                // A group of the second rank stands at its start area while
                // the first rank is designed.
                item.rank = 2;
                item.as0 = l.road != STANDARD ? 0.5 * pick(0, 2) : 0.0;
            }
            else if (kind == 1)
                item.as1 = 0.5 * pick(1, 4);
            else if (kind == 2 && l.road != STANDARD)
                item.as0 = item.as1 = 0.5 * pick(0, 2);
        }
        layouts.push_back(l);
    }
    return layouts;
}

// The position of a layout with the minimum `option` and the largest ratio.
Model_Ptr Position(const Layout &l, int option, double max_ratio)
{
    Model_Ptr m = New_Model();
    Set_Rectangle_Bending(m.get()); // C30/37, B500A, bending design alone
    m->min_eccentricity = 0;
    m->exposure_on = 0;
    m->choose_reinforcement = 0;
    m->base_on = 0;
    m->arrangement = 0;
    m->min_reinforcement = option;
    m->max_reinforcement_ratio = max_ratio;
    m->h = l.h;
    m->b = l.b;
    m->d_top = l.top;
    m->d_bottom = l.bottom;
    m->d_left = m->d_right = l.side;
    if (l.road == STANDARD) {
        m->section_type = SECTION_RECTANGLE;
        m->uniaxial = 1;
    } else if (l.road == RECTANGLE) {
        m->section_type = SECTION_RECTANGLE;
        m->uniaxial = 0;
        m->reinforcement_variant = l.variant;
        m->auto_ranking = 0;
        Model_Normalise_Groups(m.get());
        for (int k = 0; k < 4; ++k) {
            m->groups[k].rank = l.items[k].rank;
            m->groups[k].as_min = l.items[k].as0;
            m->groups[k].as_max = l.items[k].as1;
        }
    } else {
        polygon_layout::Write_Polygon(m.get(), l.b, l.h, l.items);
    }
    Loads_Alloc_Table(m.get(), 1, CHECK_BENDING);
    m->loads[CHECK_BENDING][0].n = l.n * 1e3;     // N
    m->loads[CHECK_BENDING][0].m_y = l.m_y * 1e6; // N*mm
    m->loads[CHECK_BENDING][0].m_z = l.m_z * 1e6;
    Model_Derive_Values(m.get());
    return m;
}

// One row of the result: its moments, its areas per item (empty when
// failed), and a minimum row's excess (ratio, limit) when it has one.
struct Row {
    bool minimum_row;
    double m_y, m_z;
    std::vector<double> area;
    double excess, limit;
    double Total() const
    {
        double t = 0.0;
        for (double a : area)
            t += a;
        return t;
    }
};

std::vector<double> Areas(const Layout &l, const Combination_Result &r, size_t items)
{
    std::vector<double> a;
    const double *v = r.amounts.value;
    if (l.road == STANDARD)
        a = {v[AMOUNT_TOP], v[AMOUNT_BOTTOM]};
    else
        for (size_t k = 0; k < items; ++k)
            a.push_back(v[AMOUNT_GROUP_FIRST + k]);
    if (std::any_of(a.begin(), a.end(), [](double x) { return x < -0.1; }))
        a.clear();
    return a;
}

std::vector<Row> Rows_Of(const Layout &l, const Section_Model *m)
{
    std::vector<Row> rows;
    const size_t items = l.items.size();
    rows.push_back({false, l.m_y, l.m_z, Areas(l, m->results[CHECK_BENDING][0], items), 0.0, 0.0});
    for (int k = 0; k < 4; ++k) {
        const Combination_Result &slot = m->extra_results[k];
        const double m_y = slot.forces[FORCE_M_Y] * 1e-6, m_z = slot.forces[FORCE_M_Z] * 1e-6;
        if (std::fabs(m_y) < 1e-6 && std::fabs(m_z) < 1e-6)
            continue;
        rows.push_back({true, m_y, m_z, Areas(l, slot, items), m->extra_minimum_excess[k][0],
                        m->extra_minimum_excess[k][1]});
    }
    return rows;
}

// The face that a row's bending stretches (the greater edge stress |M| a /
// I of the gross rectangle; about y on a tie), and the depth of a point
// from the compressed edge.
struct Face {
    bool about_y, high;
    double y_min, y_max, h;
    double Depth(const Bar &p) const
    {
        if (about_y)
            return high ? p.z : h - p.z;
        return high ? p.y - y_min : y_max - p.y;
    }
};

// Two equal edge stresses (M_y 12, M_z -8 on 40/60: 12 x 30 / 720000 = 8 x
// 20 / 320000) stretch both faces alike: either may take the minimum, and
// `other` gives the second of them.
bool Equal_Edge_Stresses(const Layout &l, double m_y, double m_z)
{
    const double s_y = std::fabs(m_y) * (l.h / 2) / (l.b * l.h * l.h * l.h / 12);
    const double s_z = std::fabs(m_z) * (l.b / 2) / (l.h * l.b * l.b * l.b / 12);
    return std::fabs(s_y - s_z) <= 1e-9 * std::max(s_y, s_z);
}

Face Face_Of(const Layout &l, double m_y, double m_z, bool other = false)
{
    const double y_min = l.road == POLYGON ? 0.0 : -l.b / 2, y_max = y_min + l.b;
    const double s_y = std::fabs(m_y) * (l.h / 2) / (l.b * l.h * l.h * l.h / 12);
    const double s_z = std::fabs(m_z) * (l.b / 2) / (l.h * l.b * l.b * l.b / 12);
    const bool about_y = (s_y >= s_z) != other;
    return {about_y, about_y ? m_y > 0.0 : m_z < 0.0, y_min, y_max, l.h};
}

// The bars of an item at the depth `least` or deeper: points, and lines
// by the part of their length.
double Bars_At(const Item &item, const Face &f, double least)
{
    double n = 0.0;
    for (const Bar &p : item.points)
        n += f.Depth(p) >= least ? 1.0 : 0.0;
    for (const auto &q : item.lines) {
        const double u1 = f.Depth(q.first) - least, u2 = f.Depth(q.second) - least;
        if (u1 >= 0.0 && u2 >= 0.0)
            n += 1.0;
        else if (u1 > 0.0 || u2 > 0.0)
            n += std::max(u1, u2) / std::fabs(u1 - u2);
    }
    return n;
}

// The hand model's resistance [kNm] of the items with their areas [cm2]
// about the face's axis.
double Resistance(const std::vector<Item> &items, const std::vector<double> &area, const Face &f, double f_cd)
{
    const double width = f.about_y ? f.y_max - f.y_min : f.h;
    const double height = f.about_y ? f.h : f.y_max - f.y_min;
    std::vector<std::pair<double, double>> bars; // depth [cm], area [cm2]
    for (size_t k = 0; k < items.size(); ++k) {
        const double each = area[k] / items[k].Members();
        for (const Bar &p : items[k].points)
            bars.push_back({f.Depth(p), each});
        for (const auto &q : items[k].lines)
            for (int s = 0; s < 40; ++s) {
                const double t = (s + 0.5) / 40;
                bars.push_back({f.Depth({q.first.y + t * (q.second.y - q.first.y),
                                         q.first.z + t * (q.second.z - q.first.z)}),
                                each / 40});
            }
    }
    const double alpha_r = 1.0 - 2.0 / (3.0 * 3.5), k_a = (3.5 * (3.0 * 3.5 - 4.0) + 2.0) / (2.0 * 3.5 * (3.0 * 3.5 - 2.0));
    auto forces = [&](double x, double *moment) { // compression minus tension [kN], moment about the edge [kNcm]
        const double c = alpha_r * width * x * f_cd / 10.0;
        double sum = c, m = -c * k_a * x;
        for (const auto &[t, a] : bars) {
            const double eps = 3.5 * (t - x) / x; // per mille, tension positive
            const double sigma = std::clamp(200.0 * eps, -500.0, 500.0) / 10.0; // kN/cm2
            sum -= a * sigma;
            m += a * sigma * t;
        }
        if (moment)
            *moment = m;
        return sum;
    };
    double lo = 1e-4, hi = height;
    for (int i = 0; i < 200; ++i) {
        const double x = 0.5 * (lo + hi);
        (forces(x, nullptr) > 0.0 ? hi : lo) = x;
    }
    double moment = 0.0;
    forces(0.5 * (lo + hi), &moment);
    return moment / 100.0;
}

// The face of a row with the depth d of its deepest bars and each item's
// share of its bars there (FACE_TOLERANCE).
struct Face_Bars {
    Face f;
    double d;
    std::vector<double> share;
    double At_Face(const std::vector<double> &area) const
    {
        double a = 0.0;
        for (size_t k = 0; k < share.size(); ++k)
            a += share[k] * area[k];
        return a;
    }
};

Face_Bars Face_Bars_Of(const Layout &l, const std::vector<Item> &items, double m_y, double m_z, bool other = false)
{
    Face_Bars fb{Face_Of(l, m_y, m_z, other), 0.0, std::vector<double>(items.size())};
    for (const Item &item : items) {
        for (const Bar &p : item.points)
            fb.d = std::max(fb.d, fb.f.Depth(p));
        for (const auto &q : item.lines)
            fb.d = std::max({fb.d, fb.f.Depth(q.first), fb.f.Depth(q.second)});
    }
    for (size_t k = 0; k < items.size(); ++k)
        fb.share[k] = Bars_At(items[k], fb.f, fb.d - FACE_TOLERANCE) / items[k].Members();
    return fb;
}

// The column minimum [cm2] of EN 1992-1-1, 9.5.2 (2) for the layout's N.
double Column_Minimum(const Layout &l)
{
    const double force = 10.0 * std::fabs(l.n) / F_YD; // |N| / f_yd [cm2]
    return l.german ? 0.15 * force : std::max(0.10 * force, 0.002 * l.b * l.h);
}

// The most the groups of the general section hold [cm2]: the designable
// ones their largest areas A_s1, the fixed ones (A_s0 = A_s1) those.
double Groups_Room(const std::vector<Item> &items)
{
    double room = 0.0;
    for (const Item &i : items)
        room += i.as0 + 1e-3 <= i.as1 ? i.as1 : i.as0;
    return room;
}

// What row r needs at most by hand [cm2] when its design holds its
// minimum: its bare design (no minimum, no limit) `bare` and the minimum
// on top of it where the bare design holds less (the beam minimum in every
// bar at the face of the designable groups most at the face, a group held
// by its largest area A_s1 leaving it unknown; the column minimum whole); a (9.1N) row of the strip model its minimum alone, a
// cracking-moment row of the strip model the steel at its face that
// resists M_cr by the hand model (0.5 % above, for the engine's
// tolerance). -1 when unknown: no bare design, a cracking-moment row of
// the general section (its ranks spread it over all groups); or when the
// row cannot be carried: a column minimum beyond what the groups hold.
double Beam_Need(const Layout &l, const std::vector<Item> &items, const Row &r, const Row &bare, bool other);

double Hand_Need(const Layout &l, const std::vector<Item> &items, const Row &r, const Row *bare)
{
    if (r.minimum_row) {
        if (l.road != STANDARD)
            return -1.0;
        const Face_Bars fb = Face_Bars_Of(l, items, r.m_y, r.m_z);
        if (!l.german)
            return RHO * l.b * fb.d;
        const double m_cr = F_CTM * l.b * l.h * l.h / 6 / 1000.0; // kNm
        double lo = 0.0, hi = 0.1 * l.b * l.h;
        for (int i = 0; i < 100; ++i) {
            const double a = 0.5 * (lo + hi);
            std::vector<double> area(items.size());
            for (size_t k = 0; k < items.size(); ++k)
                area[k] = fb.share[k] > 0.0 ? a : 0.0;
            (Resistance(items, area, fb.f, 0.85 * 30.0 / 1.5) < m_cr ? lo : hi) = a;
        }
        return 1.005 * hi;
    }
    if (!bare || bare->area.empty())
        return -1.0;
    const double total = bare->Total();
    if (l.option == 3) {
        // The strip model puts half of A_s,min at each face; the general
        // section the whole of it over its groups' bars.
        const double col = Column_Minimum(l);
        if (l.road == STANDARD)
            return std::max(bare->area[0], col / 2) + std::max(bare->area[1], col / 2);
        if (Groups_Room(items) < col - 1e-3)
            return -1.0; // the groups cannot hold it
        return total >= col ? total : total + col;
    }
    if (l.german || l.road == STANDARD)
        return total; // the combination's own design: no beam minimum on it
    if (Equal_Edge_Stresses(l, r.m_y, r.m_z)) {
        const double one = Beam_Need(l, items, r, *bare, false), other = Beam_Need(l, items, r, *bare, true);
        return one < 0.0 || other < 0.0 ? -1.0 : std::max(one, other);
    }
    return Beam_Need(l, items, r, *bare, false);
}

// The bare design with the beam minimum at the face (`other`: the second
// of two equally stretched faces) on top of it where it holds less [cm2].
double Beam_Need(const Layout &l, const std::vector<Item> &items, const Row &r, const Row &bare, bool other)
{
    const double total = bare.Total();
    // The minimum spread evenly over the bars at the face of the designable
    // groups most at the face: each of their bars holds at least A_s,min
    // over the number of those bars at the face, a group as many times as
    // it has bars (at most, the program counting what other groups at the
    // face hold). A group that holds that already takes nothing more, even
    // where other bars at the face take more: every bar at the face holds
    // its even share.
    const Face_Bars fb = Face_Bars_Of(l, items, r.m_y, r.m_z, other);
    const double a_min = RHO * (fb.f.about_y ? l.b : l.h) * fb.d;
    double largest = 0.0;
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].rank > 0 && fb.share[k] > 0.0)
            largest = std::max(largest, fb.share[k]);
    if (!(largest > 0.0))
        return fb.At_Face(bare.area) >= a_min - 1e-3 ? total : -1.0;
    double face_bars = 0.0;
    for (size_t k = 0; k < items.size(); ++k)
        if (items[k].rank > 0 && fb.share[k] == largest)
            face_bars += largest * items[k].Members();
    double need = total;
    for (size_t k = 0; k < items.size(); ++k) {
        if (!(items[k].rank > 0 && fb.share[k] == largest))
            continue;
        const double want = items[k].Members() * a_min / face_bars;
        if (want > items[k].as1)
            return -1.0; // held at A_s1: the rest goes to other groups
        need += std::max(0.0, want - bare.area[k]);
    }
    return need;
}

// The calculation run's fixture (its position folder and globals); each
// case makes its own position.
class Minimum_Ratio_Property : public Calc_Run {
  protected:
    std::vector<Row> Run(const Layout &l, int option, double max_ratio)
    {
        Model_Ptr m = Position(l, option, max_ratio);
        Run_Position_Calculation(m.get(), nullptr, 1);
        return Rows_Of(l, m.get());
    }
};

const Row *Same_Moments(const std::vector<Row> &rows, const Row &r)
{
    for (const Row &q : rows)
        if (q.minimum_row == r.minimum_row && std::fabs(q.m_y - r.m_y) < 1e-6 && std::fabs(q.m_z - r.m_z) < 1e-6)
            return &q;
    return nullptr;
}

} // namespace

TEST_F(Minimum_Ratio_Property, EveryRowWithinTheLimitHoldsItsMinimumAndEveryOtherFails)
{
    int carried = 0, failed = 0, minimum_rows = 0, minimum_failed = 0, raised = 0, exact = 0, hand_carried = 0;
    for (const Layout &l : Generated_Layouts()) {
        SCOPED_TRACE(Describe(l));
        ASSERT_EQ(Nad_Set_By_Name(l.german ? "Deutschland" : "EC-Standardparameter"), 0);
        const double a_c = l.b * l.h; // cm2
        const std::vector<Item> items = l.road == POLYGON ? polygon_layout::Result_Order(l.items) : l.items;
        // What each row needs with the limit out of the way, with and
        // without the minimum; the largest ratio then on either side of
        // one of them (a minimum row's when there is one).
        const std::vector<Row> bare = Run(l, 0, 100.0), uncut = Run(l, l.option, 100.0);
        ASSERT_FALSE(bare.empty());
        std::vector<double> needs;
        for (const Row &r : uncut)
            if (!r.area.empty())
                needs.push_back(100.0 * r.Total() / a_c);
        if (needs.empty())
            continue; // nothing designed at any ratio
        std::mt19937 random(static_cast<unsigned>(needs.size() * 1000 + l.b * 10 + l.h));
        const double need = needs.back(); // the last minimum row, or the combination
        const double factor = std::uniform_real_distribution<double>(0.85, 0.99)(random);
        const double max_ratio = std::max(0.01, random() % 2 ? need * factor : need / factor);
        SCOPED_TRACE("rho_max " + std::to_string(max_ratio));
        const std::vector<Row> rows = Run(l, l.option, max_ratio);
        // The same design without the minimum under the same limit: the
        // engine's search for a rank's scale runs within the ratio the
        // limit leaves it, so its answer may move within the search's
        // tolerance with the limit; the minimum alone is compared.
        const std::vector<Row> plain_rows = Run(l, 0, max_ratio);

        for (const Row &r : rows) {
            SCOPED_TRACE(std::string(r.minimum_row ? "minimum row" : "combination") + " M_y/M_z " +
                         std::to_string(r.m_y) + "/" + std::to_string(r.m_z));
            const Row *u = Same_Moments(uncut, r);
            ASSERT_NE(u, nullptr);
            const double need_r = u->area.empty() ? -1.0 : 100.0 * u->Total() / a_c;
            minimum_rows += r.minimum_row;
            // What needs no more than the limit by hand is carried.
            const double hand = Hand_Need(l, items, r, r.minimum_row ? nullptr : Same_Moments(bare, r));
            if (hand >= 0.0 && 100.0 * hand / a_c < max_ratio - RATIO_TOLERANCE) {
                EXPECT_FALSE(r.area.empty()) << hand;
                hand_carried += 1;
            }
            // A column minimum that the groups cannot hold fails the row.
            const bool column = !r.minimum_row && l.option == 3 && l.road != STANDARD;
            if (column && Groups_Room(items) < Column_Minimum(l) - 1e-3) {
                EXPECT_TRUE(r.area.empty()) << Groups_Room(items);
            }
            if (r.area.empty()) {
                // Failed: beyond the limit (or no design at any ratio); a
                // minimum row names its whole requirement and the limit.
                ++failed;
                minimum_failed += r.minimum_row;
                if (need_r >= 0.0) {
                    EXPECT_GT(need_r, max_ratio - RATIO_TOLERANCE);
                }
                if (r.minimum_row && need_r >= 0.0) {
                    EXPECT_GT(r.excess, max_ratio + RATIO_TOLERANCE);
                    EXPECT_EQ(r.limit, max_ratio);
                    exact += std::fabs(r.excess - need_r) < 0.002;
                }
                continue;
            }
            ++carried;
            // Within the limit. (A design whose ranks fill one after the
            // other may find another layout under the limit than without
            // it; what it holds must then carry the row all the same.)
            EXPECT_LE(100.0 * r.Total() / a_c, max_ratio + RATIO_TOLERANCE);
            for (size_t k = 0; l.road != STANDARD && k < r.area.size(); ++k) {
                EXPECT_LE(r.area[k], items[k].as1 + 1e-3) << k;
            }
            // No group may hold steel (every A_s1 0): a member of plain
            // concrete (EN 1992-1-1, section 12) takes no minimum.
            if (std::all_of(items.begin(), items.end(), [](const Item &i) { return i.as1 <= 0.0; }))
                continue;
            Face_Bars fb = Face_Bars_Of(l, items, r.m_y, r.m_z);
            if (!r.minimum_row && Equal_Edge_Stresses(l, r.m_y, r.m_z)) {
                // Either face may take the beam minimum: the one that holds it.
                const Face_Bars other = Face_Bars_Of(l, items, r.m_y, r.m_z, true);
                const double a_min = RHO * (fb.f.about_y ? l.b : l.h) * fb.d;
                if (fb.At_Face(r.area) < a_min - 1e-3)
                    fb = other;
            }
            const Face &f = fb.f;
            const double d = fb.d, at_face = fb.At_Face(r.area);
            const std::vector<double> &share = fb.share;
            if (r.minimum_row && l.german) {
                // The cracking moment of the gross section, and steel that
                // resists it.
                const double w = f.about_y ? l.b * l.h * l.h / 6 : l.h * l.b * l.b / 6; // cm3
                const double m_cr = F_CTM * w / 1000.0;                                // kNm
                EXPECT_NEAR(std::fabs(f.about_y ? r.m_y : r.m_z), m_cr, 1e-3);
                EXPECT_GE(Resistance(items, r.area, f, 0.85 * 30.0 / 1.5), m_cr * (1.0 - 0.003));
            } else if (r.minimum_row) { // (9.1N) of the strip model's face
                EXPECT_GE(at_face, RHO * l.b * d - 1e-3);
            } else if (l.option == 3) {
                EXPECT_GE(r.Total(), Column_Minimum(l) - 1e-3);
            } else if (!l.german && l.road != STANDARD) {
                EXPECT_GE(at_face, RHO * (f.about_y ? l.b : l.h) * d - 1e-3);
            }
            // A combination's groups without bars at the face are left as
            // the design made them.
            if (!r.minimum_row && l.option != 3) {
                const Row *plain = Same_Moments(plain_rows, r);
                ASSERT_NE(plain, nullptr);
                if (plain->area.empty())
                    continue;
                for (size_t k = 0; k < r.area.size(); ++k) {
                    if (share[k] == 0.0) {
                        EXPECT_NEAR(r.area[k], plain->area[k], 1e-6) << k;
                    }
                    raised += r.area[k] > plain->area[k] + 1e-6;
                }
            }
        }
    }
    // The generated cases reach both sides of the limit, minimum rows among them.
    EXPECT_GT(carried, 40);
    EXPECT_GT(failed, 10);
    EXPECT_GT(minimum_rows, 20);
    EXPECT_GT(minimum_failed, 5);
    EXPECT_GT(exact, minimum_failed * 3 / 4);
    EXPECT_GT(raised, 5);
    EXPECT_GT(hand_carried, 20);
}

