// strip_design_iterative.cpp - general design of a top and a bottom design
// bar with the base layers: closed form for tension with small
// eccentricity, the bar-group design on the limit strain states, and a scan
// of the ultimate boundary for the smallest total area.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/strip_bar_group.h"
#include "engine/strip_design_iterations.h"
#include "engine/strip_laws.h"
#include "engine/strip_load_factor.h"
#include "engine/strip_resultants.h"
#include "engine/strip_two_area_inline.h"

namespace {

Strip_Compact_Section GROUP_SECTION;
Strip_Bar_Group GROUP_TOP;
Strip_Bar_Group GROUP_BOTTOM;
Strip_Limit_Strains GROUP_LIMITS;
Strip_Bar_Design GROUP_DESIGN;

// STRIP_WORK_SECTION_2: the working section turned upside down.
void _Build_Turned(const Strip_Section *s, Strip_Section *t)
{
    Strip_Copy_Section(t, s); // the strips and layers in use are turned below
    double h = s->height;
    int count = s->strip_count < 0 ? 0 : (s->strip_count > STRIP_MAX_STRIPS ? STRIP_MAX_STRIPS : s->strip_count);
    for (int i = 0; i < count; ++i) {
        int k = count - 1 - i;
        t->strip_top[i] = h - s->strip_bottom[k];
        t->strip_bottom[i] = h - s->strip_top[k];
        t->width_top[i] = s->width_bottom[k];
        t->width_bottom[i] = s->width_top[k];
        double depth = t->strip_bottom[i] - t->strip_top[i];
        t->width_slope[i] = depth != 0.0 ? (t->width_bottom[i] - t->width_top[i]) / depth : 0.0;
        t->width_at_zero[i] = t->width_top[i] - t->width_slope[i] * t->strip_top[i];
    }
    t->axis_depth = h - s->axis_depth;
    for (int i = 0; i < s->layer_count && i < STRIP_MAX_LAYERS; ++i)
        t->layer_depth[i] = h - s->layer_depth[i];
    t->top_bar_depth = h - s->bottom_bar_depth;
    t->bottom_bar_depth = h - s->top_bar_depth;
    t->steel_top = s->steel_bottom;
    t->steel_bottom = s->steel_top;
}

// One design bar: every field but the bar tables is set, and of those only
// the first entries; the others of GROUP_TOP and GROUP_BOTTOM are never
// written (they stay 0 from the start).
void _Fill_Group(Strip_Bar_Group *g, const Strip_Steel_Law *law, double depth)
{
    g->bar_count = 1;
    g->fy = law->fy;
    g->es_per_mille = law->es / 1000.0;
    g->k = law->k;
    g->fy_c = law->fy_c;
    g->es_c_per_mille = law->es_c / 1000.0;
    g->k_c = law->k_c;
    g->bar_depth[0] = depth;
    g->bar_capacity[0] = 7853980.0;
}

// Input records of the bar-group design, built once per design.
void _Build_Group_Records(Strip_Section *s, double m)
{
    if (s->design_flags & STRIP_FLAG_GROUPS_BUILT)
        return;
    s->design_flags |= STRIP_FLAG_GROUPS_BUILT;
    Strip_Compact_Section *c = &GROUP_SECTION;
    c->strip_count = s->strip_count;
    c->height = s->height;
    c->fcd = s->concrete.fcd;
    c->fctd = s->concrete.fctd;
    c->axis_depth = s->axis_depth;
    // The bar-group design reads the strips in use only (its integrals run
    // over strip_count strips).
    int count = s->strip_count < 0 ? 0 : (s->strip_count > STRIP_MAX_STRIPS ? STRIP_MAX_STRIPS : s->strip_count);
    for (int i = 0; i < count; ++i) {
        c->strip_top[i] = s->strip_top[i];
        c->strip_bottom[i] = s->strip_bottom[i];
        c->width_top[i] = s->width_top[i];
        c->width_bottom[i] = s->width_bottom[i];
        c->width_slope[i] = s->width_slope[i];
        c->width_at_zero[i] = s->width_at_zero[i];
    }
    _Fill_Group(&GROUP_TOP, &s->steel_top, s->top_bar_depth);
    _Fill_Group(&GROUP_BOTTOM, &s->steel_bottom, s->bottom_bar_depth);
    Strip_Limit_Strains *l = &GROUP_LIMITS;
    l->eps_ct_limit = s->concrete.eps_ct_limit * 1000.0;
    l->eps_ct = s->concrete.eps_ct * 1000.0;
    l->eps_cu = s->concrete.eps_cu * 1000.0;
    l->eps_c2 = s->concrete.eps_c2 * 1000.0;
    const Strip_Steel_Law *tension = m >= 0.0 ? &s->steel_bottom : &s->steel_top;
    const Strip_Steel_Law *other = m >= 0.0 ? &s->steel_top : &s->steel_bottom;
    l->eps_u = std::fabs(tension->eps_u) * 1000.0;
    l->eps_uc = std::fabs(other->eps_uc) * 1000.0;
    l->eps_transition = tension->eps_transition * 1000.0;
    l->exponent = s->concrete.exponent;
}

void _Write_Line(const Strip_Section *s, double eps_top, double eps_bottom, Strip_Design_Result *r)
{
    r->eps_top = eps_top;
    r->eps_bottom = eps_bottom;
    r->eps_top_bar = Strip_Strain_At(s->height, eps_top, eps_bottom, s->top_bar_depth);
    r->eps_bottom_bar = Strip_Strain_At(s->height, eps_top, eps_bottom, s->bottom_bar_depth);
}

// Closed form for tension with small eccentricity: both bars and the layers
// at their limit strains. Returns 1 when the bars lie at one depth.
int _Tension_Closed_Form(double n, double m, double gamma, Strip_Design_Result *r)
{
    const Strip_Section *s = &STRIP_WORK_SECTION;
    double d1 = s->top_bar_depth;
    double d2 = s->bottom_bar_depth;
    if (d1 == d2)
        return 1; // the two equations have no solution (0/0)
    double g = std::fabs(gamma) < 1e-5 ? 1.75 : gamma;
    double e_layers = std::fabs(s->steel_layers.eps_u);
    double s_layer = Strip_Steel_Stress(&s->steel_layers, &s->concrete, e_layers);
    double n_layers = 0.0, m_layers = 0.0;
    for (int i = 0; i < s->layer_count && i < STRIP_MAX_LAYERS; ++i) {
        n_layers += s_layer * s->layer_area[i];
        m_layers += s_layer * s->layer_area[i] * (s->layer_depth[i] - s->axis_depth);
    }
    double e1 = std::fabs(s->steel_top.eps_u);
    double e2 = std::fabs(s->steel_bottom.eps_u);
    double s1 = Strip_Steel_Stress(&s->steel_top, &s->concrete, e1);
    double s2 = Strip_Steel_Stress(&s->steel_bottom, &s->concrete, e2);
    if (s1 == 0.0 || s2 == 0.0)
        return 1;
    double n_rest = g * n - n_layers;
    double e_rest = n_rest != 0.0 ? (g * m - m_layers) / n_rest + s->axis_depth : 99999999.0;
    r->eps_top = r->eps_top_bar = e1;
    r->eps_bottom = r->eps_bottom_bar = e2;
    r->area_top = (d2 - e_rest) * n_rest / s1 / (d2 - d1);
    r->area_bottom = n_rest / s2 * (e_rest - d1) / (d2 - d1);
    r->area_total = r->area_top + r->area_bottom;
    r->safety_factor = g;
    return 0;
}

// First method: bar-group design. Returns 0 design, 2 no design (the
// bar-group design found no state, or the section without bars that it
// suggests does not carry the forces).
int _First_Method(double n, double m, double gamma, double e_line, Strip_Design_Result *r)
{
    Strip_Section *s = &STRIP_WORK_SECTION;
    double g_low = std::fabs(gamma) < 1e-5 ? 1.75 : gamma;
    r->safety_factor = g_low;
    _Build_Group_Records(s, m);
    int side_hint = s->top_bar_depth < e_line ? 1 : 0;
    int code = Strip_Bar_Group_Design(&GROUP_SECTION, &GROUP_TOP, &GROUP_BOTTOM, &GROUP_LIMITS, &s->concrete,
                                      &s->steel_top, &s->steel_bottom, side_hint, n, m, g_low, s->layer_count,
                                      s->layer_area, s->layer_depth, &GROUP_DESIGN);
    if (code == 0)
        return 2;
    double a1 = GROUP_DESIGN.top_bar_area[0];
    double a2 = GROUP_DESIGN.bottom_bar_area[0];
    if (a1 < 0.0 && a1 >= -1e-6)
        a1 = 0.0;
    if (a2 < 0.0 && a2 >= -1e-6)
        a2 = 0.0;
    if (a1 + a2 < 0.0) {
        // The section may not need the bars: check it without them.
        double load = 0.0, eps_top = 0.0, eps_bottom = 0.0;
        int status = Strip_Equilibrium_Iteration(s, nullptr, nullptr, 0, n, m, 0, &load, &eps_top, &eps_bottom);
        if (status != 0) {
            double areas[2] = {std::fmax(a1, 1e-6), std::fmax(a2, 1e-6)};
            double depths[2] = {s->top_bar_depth, s->bottom_bar_depth};
            status = Strip_Equilibrium_Iteration(s, areas, depths, 2, n, m, 0, &load, &eps_top, &eps_bottom);
            if (status != 0)
                return 2;
        }
        // Never accept a section without bars that falls short of the
        // required factor of its failure state (old DIN: by the strain at
        // the tension-side bar); the later methods design it.
        double bar = Strip_Strain_At(s->height, eps_top, eps_bottom, m >= 0.0 ? s->bottom_bar_depth
                                                                               : s->top_bar_depth);
        double required = Strip_State_Factor(gamma, bar);
        if (load < required - 0.005)
            return 2;
        _Write_Line(s, eps_top, eps_bottom, r);
        r->area_top = r->area_bottom = r->area_total = 0.0;
        r->safety_factor = required;
        return 0;
    }
    r->area_top = a1;
    r->area_bottom = a2;
    r->area_total = a1 + a2;
    double e1 = GROUP_DESIGN.strain_1 * 0.001;
    double e2 = GROUP_DESIGN.strain_2 * 0.001;
    double eps_top = 0.0, eps_bottom = 0.0;
    if (STRIP_BAR_GROUP_TOP_COMPRESSED) {
        double d = s->bottom_bar_depth;
        eps_top = e1;
        eps_bottom = d != 0.0 ? e1 + (e2 - e1) * s->height / d : e1;
    } else {
        double d = s->top_bar_depth;
        double h = s->height;
        eps_bottom = e1;
        eps_top = d != h ? e1 + (e2 - e1) * (0.0 - h) / (d - h) : e1;
    }
    _Write_Line(s, eps_top, eps_bottom, r);
    return 0;
}

// The line of the boundary scan on a section: the compressed top edge at
// eps_cu with the bottom-bar strain eps_su - p, then (past the state with
// the bottom edge at 0) rotation about the compression pivot with the
// bottom edge at -(p - p1). What depends on the section alone is formed
// once per scan.
struct Scan_Line {
    double h, d2, cu, c2, su;
    double e1; // bar strain with the bottom edge at 0
    double p1;
    bool valid;
};

Scan_Line _Scan_Line(const Strip_Section *s)
{
    Scan_Line l{};
    l.h = s->height;
    l.d2 = s->bottom_bar_depth;
    l.cu = s->concrete.eps_cu;
    l.c2 = s->concrete.eps_c2;
    l.su = std::fabs(s->steel_bottom.eps_u);
    l.valid = !(l.h <= 0.0 || l.d2 <= 0.0 || l.cu >= 0.0);
    if (l.valid) {
        l.e1 = l.cu * (1.0 - l.d2 / l.h);
        l.p1 = l.su - l.e1;
    }
    return l;
}

// One state of the boundary scan at parameter p. Returns 0 beyond the end
// of the scan.
int _Scan_State(const Scan_Line &l, double p, double *eps_top, double *eps_bottom)
{
    if (!l.valid)
        return 0;
    if (p < 0.0)
        return 0;
    double cu = l.cu;
    if (p <= l.p1) {
        double e = l.su - p;
        *eps_top = cu;
        *eps_bottom = cu + (e - cu) * l.h / l.d2;
        return 1;
    }
    double c2 = l.c2;
    double eb = -(p - l.p1);
    if (eb <= c2 - 5e-5)
        return 0;
    double top = eb + (c2 - eb) * cu / c2; // line through the pivot (eps_c2 at (1 - c2/cu) h)
    if (top < cu)
        top = cu;
    *eps_top = top;
    *eps_bottom = eb;
    return 1;
}

// The scan on s (STRIP_WORK_SECTION, or STRIP_WORK_SECTION_2 when the
// moment is negative) for the forces n, m and the factor gamma.
struct Scan {
    const Strip_Section *s;
    Scan_Line line;
    double n, m, gamma;
    Strip_Prepared_Steel_Law steel[3]; // steel_top, steel_bottom, steel_layers of s
    struct Scan_Grid_Cache *cache;     // the kept points of s, or nullptr
};

struct Scan_Point {
    double eps_top, eps_bottom, g, a1, a2, nc, mc;
    double e1, e2; // strains at the top and the bottom bar
    bool admissible;
};

struct Scan_Section_Point {
    double eps_top, eps_bottom;
    double e1, e2; // strains at the top and the bottom bar
    Strip_Two_Area_Parts parts;
};

// The section parts of the scan's grid points, kept across designs on a
// section with the same inputs: the scans of many load combinations on one
// section meet the same grid points. An entry is valid when its generation
// is the cache's; a section with other inputs starts a new generation.
// The key holds, bit for bit, every input of a section point: the
// geometry, the bar depths, the axis, the concrete law and the steel laws
// of the two bars and of the layers, and the strips and layers in use.
constexpr int SCAN_CACHE_POINTS = 2048;
constexpr int SCAN_KEY_WORDS = 4 + 9 + 3 * 10 + 2 + 4 * STRIP_MAX_STRIPS + 2 * STRIP_MAX_LAYERS;

struct Scan_Grid_Entry {
    uint64_t generation;
    int inside; // 0: beyond the end of the scan
    Scan_Section_Point point;
};

// A point off the grid (the bisections and the refinement), kept under
// the bits of its p.
constexpr int SCAN_CACHE_OFF_GRID_BITS = 10;

struct Scan_Off_Grid_Entry {
    uint64_t generation;
    uint64_t p_bits;
    int inside;
    Scan_Section_Point point;
};

struct Scan_Grid_Cache {
    uint64_t generation; // entries start at 0: never valid
    bool keyed;          // key holds the inputs of the current generation
    uint64_t last_use;
    int key_length;
    uint64_t key[SCAN_KEY_WORDS];
    Scan_Grid_Entry entries[SCAN_CACHE_POINTS];
    Scan_Off_Grid_Entry off_grid[1 << SCAN_CACHE_OFF_GRID_BITS];
};

// A few sections at a time: the design of one combination may scan the
// section with and without its base layers, and the turned section for
// moments of the other sign. The one used longest ago makes room.
constexpr int SCAN_CACHE_SECTIONS = 4;
Scan_Grid_Cache SCAN_CACHE[SCAN_CACHE_SECTIONS];
uint64_t SCAN_CACHE_CLOCK = 0;

// The key names the laws' fields one by one: a field added to a law must
// join it.
static_assert(sizeof(Strip_Concrete_Law) == 9 * sizeof(double), "every concrete law field in the scan key");
static_assert(sizeof(Strip_Steel_Law) == 10 * sizeof(double), "every steel law field in the scan key");

struct Key_Writer {
    uint64_t *words;
    int length = 0;
    void Put(double v)
    {
        uint64_t w;
        std::memcpy(&w, &v, sizeof w);
        words[length++] = w;
    }
    void Put_Int(int32_t v) { words[length++] = static_cast<uint64_t>(static_cast<uint32_t>(v)); }
    void Put_Law(const Strip_Steel_Law &l)
    {
        for (double v : {l.fy, l.k, l.eps_u, l.eps_transition, l.es, l.fy_c, l.k_c, l.eps_uc, l.es_c})
            Put(v);
        Put_Int(l.deduct_concrete);
    }
};

// The cache for section s, made valid for s's inputs; nullptr when the
// counts are outside the tables (such a section is not kept).
Scan_Grid_Cache *_Scan_Cache_For(const Strip_Section *s)
{
    if (s->strip_count < 1 || s->strip_count > STRIP_MAX_STRIPS || s->layer_count < 0 ||
        s->layer_count > STRIP_MAX_LAYERS)
        return nullptr;
    uint64_t key[SCAN_KEY_WORDS];
    Key_Writer w{key};
    for (double v : {s->height, s->axis_depth, s->top_bar_depth, s->bottom_bar_depth})
        w.Put(v);
    const Strip_Concrete_Law &cl = s->concrete;
    for (double v : {cl.fcd, cl.eps_cu, cl.eps_c2, cl.exponent, cl.fctd, cl.eps_ct_limit, cl.eps_ct, cl.pre_strain})
        w.Put(v);
    w.Put_Int(cl.law_type);
    w.Put_Law(s->steel_top);
    w.Put_Law(s->steel_bottom);
    w.Put_Law(s->steel_layers);
    w.Put_Int(s->strip_count);
    w.Put_Int(s->layer_count);
    for (int i = 0; i < s->strip_count; ++i) {
        w.Put(s->strip_top[i]);
        w.Put(s->strip_bottom[i]);
        w.Put(s->width_slope[i]);
        w.Put(s->width_at_zero[i]);
    }
    for (int i = 0; i < s->layer_count; ++i) {
        w.Put(s->layer_area[i]);
        w.Put(s->layer_depth[i]);
    }
    size_t bytes = sizeof(uint64_t) * static_cast<size_t>(w.length);
    ++SCAN_CACHE_CLOCK;
    Scan_Grid_Cache *oldest = &SCAN_CACHE[0];
    for (Scan_Grid_Cache &cache : SCAN_CACHE) {
        if (cache.keyed && cache.key_length == w.length && std::memcmp(cache.key, key, bytes) == 0) {
            cache.last_use = SCAN_CACHE_CLOCK;
            return &cache;
        }
        if (cache.last_use < oldest->last_use)
            oldest = &cache;
    }
    // A new generation: the entries of the section held before stay invalid.
    ++oldest->generation;
    oldest->keyed = true;
    oldest->last_use = SCAN_CACHE_CLOCK;
    oldest->key_length = w.length;
    std::memcpy(oldest->key, key, bytes);
    return oldest;
}

// The part of a scan point that depends on the section and p alone (not
// on the forces or the factor): the state, the bar strains and the parts
// of the two-area design. Returns 0 beyond the end of the scan.
int _Scan_Section_Point(const Scan &c, double p, Scan_Section_Point *sp)
{
    const Strip_Section *s = c.s;
    if (!_Scan_State(c.line, p, &sp->eps_top, &sp->eps_bottom))
        return 0;
    sp->e1 = Strip_Strain_At(s->height, sp->eps_top, sp->eps_bottom, s->top_bar_depth);
    sp->e2 = Strip_Strain_At(s->height, sp->eps_top, sp->eps_bottom, s->bottom_bar_depth);
    if (s->top_bar_depth != s->bottom_bar_depth)
        Strip_Two_Area_Parts_Of(s, sp->e1, sp->e2, c.steel, &sp->parts);
    return 1;
}

// The scan point from its section part, every field written.
void _Scan_Finish(const Scan &c, const Scan_Section_Point &sp, Scan_Point *q)
{
    const Strip_Section *s = c.s;
    q->eps_top = sp.eps_top;
    q->eps_bottom = sp.eps_bottom;
    q->e1 = sp.e1;
    q->e2 = sp.e2;
    q->g = Strip_State_Factor(c.gamma, sp.e2);
    if (s->top_bar_depth == s->bottom_bar_depth) {
        // Both bars at one depth cannot take a force and a moment apart.
        q->nc = 0.0;
        q->mc = 0.0;
        q->a1 = STRIP_UNBOUNDED;
        q->a2 = STRIP_UNBOUNDED;
    } else {
        Strip_Two_Area_From_Parts(s, sp.parts, q->g * c.m, q->g * c.n, &q->nc, &q->mc, &q->a1, &q->a2);
    }
    q->admissible = std::isfinite(q->a1) && std::isfinite(q->a2) && q->a1 >= -1e-6 && q->a2 >= -1e-6 &&
                    std::fabs(q->a1) < STRIP_UNBOUNDED && std::fabs(q->a2) < STRIP_UNBOUNDED;
}

// The scan point at p, every field written; returns 0 (the point all 0,
// not admissible) beyond the end of the scan. The section part comes from
// the scan's cache when it holds p.
int _Scan_Evaluate(const Scan &c, double p, Scan_Point *q)
{
    Scan_Section_Point sp;
    const Scan_Section_Point *part = &sp;
    int inside = 0;
    if (c.cache != nullptr) {
        uint64_t bits;
        std::memcpy(&bits, &p, sizeof bits);
        uint64_t slot = ((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull) >> (64 - SCAN_CACHE_OFF_GRID_BITS);
        Scan_Off_Grid_Entry &e = c.cache->off_grid[slot];
        if (e.generation != c.cache->generation || e.p_bits != bits) {
            e.inside = _Scan_Section_Point(c, p, &e.point);
            e.p_bits = bits;
            e.generation = c.cache->generation;
        }
        inside = e.inside;
        part = &e.point;
    } else {
        inside = _Scan_Section_Point(c, p, &sp);
    }
    if (!inside) {
        *q = Scan_Point{};
        return 0;
    }
    _Scan_Finish(c, *part, q);
    return 1;
}

// The scan point of grid step i (p = i * 0.0001), its section part taken
// from the grid table of the scan's cache.
int _Scan_Evaluate_Grid(const Scan &c, int i, Scan_Point *q)
{
    const double p = i * 0.0001;
    Scan_Grid_Cache *cache = c.cache;
    if (cache == nullptr || i >= SCAN_CACHE_POINTS)
        return _Scan_Evaluate(c, p, q);
    Scan_Grid_Entry &e = cache->entries[i];
    if (e.generation != cache->generation) {
        e.inside = _Scan_Section_Point(c, p, &e.point);
        e.generation = cache->generation;
    }
    if (!e.inside) {
        *q = Scan_Point{};
        return 0;
    }
    _Scan_Finish(c, e.point, q);
    return 1;
}

// Area k of a scan point times the sign of its bar strain: the sign of
// the bar force, which changes only where the area passes 0.
double _Bar_Force_Sign(const Scan_Point &q, int k)
{
    double strain = k == 0 ? q.e1 : q.e2;
    double area = k == 0 ? q.a1 : q.a2;
    return area * (strain >= 0.0 ? 1.0 : -1.0);
}

// Between the scan points lo and hi: the state at which area 1 or area 2
// reaches 0, found by bisection on the bar's force (area times bar strain,
// continuous also where the bar strain passes 0 and its area through a
// pole). A zero and a pole inside one step leave both areas with the same
// sign at the two ends while a narrow admissible band (one bar just not
// needed) lies between them. Returns 1 with *p_out the admissible end of
// the bisection and *q_out its scan point when one was found.
//
// A scan point depends on p alone, so the points of the ends a and b are
// kept from their evaluation; and once the midpoint rounds to a or b the
// bisection stands still (the sign there is that end's), so the remaining
// halvings of the 60 are not evaluated: they would not move a or b.
int _Sign_Change(const Scan &c, double p_lo, const Scan_Point &lo, double p_hi, const Scan_Point &hi, double *p_out,
                 Scan_Point *q_out)
{
    for (int k = 0; k < 2; ++k) {
        double v_lo = k == 0 ? lo.a1 : lo.a2;
        double v_hi = k == 0 ? hi.a1 : hi.a2;
        if (!std::isfinite(v_lo) || !std::isfinite(v_hi))
            continue;
        double f_lo = _Bar_Force_Sign(lo, k);
        double f_hi = _Bar_Force_Sign(hi, k);
        if ((f_lo >= 0.0) == (f_hi >= 0.0))
            continue;
        double a = p_lo, b = p_hi;
        // The points of a and b; each midpoint is evaluated into the one of
        // three slots that holds neither.
        const Scan_Point *qa = &lo, *qb = &hi;
        Scan_Point slots[3];
        bool lo_positive = f_lo >= 0.0;
        for (int i = 0; i < 60; ++i) {
            double mid = (a + b) / 2.0;
            if (mid == a || mid == b)
                break;
            Scan_Point *q = &slots[0];
            if (q == qa || q == qb)
                q = &slots[1];
            if (q == qa || q == qb)
                q = &slots[2];
            _Scan_Evaluate(c, mid, q);
            if ((_Bar_Force_Sign(*q, k) >= 0.0) == lo_positive) {
                a = mid;
                qa = q;
            } else {
                b = mid;
                qb = q;
            }
        }
        // The area changes its sign at the zero: take the end where it is
        // not negative.
        if (qa->admissible) {
            *p_out = a;
            *q_out = *qa;
            return 1;
        }
        if (qb->admissible) {
            *p_out = b;
            *q_out = *qb;
            return 1;
        }
    }
    return 0;
}

// Second method: the admissible state of the ultimate boundary with the
// smallest total area. Returns 0 design, 1 none; *no_bar_refused is set
// when the no-bar exit was not confirmed.
int _Second_Method(double n, double m, double gamma, bool *no_bar_refused, Strip_Design_Result *r)
{
    *no_bar_refused = false;
    if (std::fabs(m) < 1e-5)
        return 1;
    bool turned = m <= -1e-5;
    Strip_Section *w = &STRIP_WORK_SECTION;
    if (turned && !(w->design_flags & STRIP_FLAG_TURNED_BUILT)) {
        w->design_flags |= STRIP_FLAG_TURNED_BUILT;
        _Build_Turned(w, &STRIP_WORK_SECTION_2);
    }
    const Strip_Section *s = turned ? &STRIP_WORK_SECTION_2 : w;
    double ms = turned ? -m : m;
    const Scan scan{s,
                    _Scan_Line(s),
                    n,
                    ms,
                    gamma,
                    {Strip_Prepare_Steel_Law(&s->steel_top), Strip_Prepare_Steel_Law(&s->steel_bottom),
                     Strip_Prepare_Steel_Law(&s->steel_layers)},
                    _Scan_Cache_For(s)};
    double e_line = n != 0.0 ? w->axis_depth + m / n : STRIP_UNBOUNDED;
    bool small_ecc = e_line > 0.0 && e_line < w->height;
    bool exit_used = false;

    // A no-bar exit that is not confirmed makes the scan go on without the
    // exit. That is the scan from p = 0 again without the exit: up to the
    // exit it meets the same points with the same findings (a scan point
    // depends on p alone, and the check of the exit changes nothing the
    // points read), so it goes on from there with what it has found.
    bool found = false;
    double best_p = 0.0;
    double best_total = 1e10;
    Scan_Point best{}; // the point at best_p
    Scan_Point points[2] = {};
    Scan_Point *next = &points[0]; // the point of p
    Scan_Point *prev = &points[1]; // the point of the step before
    Scan_Point zq{};
    double prev_p = 0.0;
    for (int i = 0; i < 1000000; ++i) {
        double p = i * 0.0001;
        if (!_Scan_Evaluate_Grid(scan, i, next))
            break; // past the end
        if (i > 0) {
            // An area that changes its sign inside the step may open a
            // narrow admissible band (one bar just not needed) that the
            // grid steps over: find the sign change by bisection.
            double z = 0.0;
            if (_Sign_Change(scan, prev_p, *prev, p, *next, &z, &zq)) {
                if (zq.admissible && zq.a1 + zq.a2 < best_total) {
                    best_total = zq.a1 + zq.a2;
                    best_p = z;
                    best = zq;
                    found = true;
                }
            }
        }
        std::swap(prev, next);
        prev_p = p;
        const Scan_Point &q = *prev; // the point of p
        if (q.admissible) {
            if (q.a1 + q.a2 < best_total) {
                best_total = q.a1 + q.a2;
                best_p = p;
                best = q;
                found = true;
            }
            continue;
        }
        if (small_ecc && !exit_used && q.nc * n > 0.0 && std::fabs(q.nc) >= std::fabs(q.g * n) &&
            q.mc * ms >= 0.0 && std::fabs(q.mc) >= std::fabs(q.g * ms)) {
            exit_used = true;
            double load = 0.0, eps_top = 0.0, eps_bottom = 0.0;
            int status =
                Strip_Equilibrium_Iteration(w, nullptr, nullptr, 0, n, m, 0, &load, &eps_top, &eps_bottom);
            if (status == 0) {
                double bar = Strip_Strain_At(w->height, eps_top, eps_bottom,
                                             m >= 0.0 ? w->bottom_bar_depth : w->top_bar_depth);
                double g = Strip_State_Factor(gamma, bar);
                if (load >= g) {
                    _Write_Line(w, eps_top, eps_bottom, r);
                    r->area_top = r->area_bottom = r->area_total = 0.0;
                    r->safety_factor = g;
                    return 0;
                }
            }
            *no_bar_refused = true;
        }
    }
    if (!found)
        return 1;
    // Refinement in steps of 1e-5 in the direction of the falling total. A
    // point depends on p alone: the probe is the first step when the total
    // falls upward, and the point at best_p is kept, so neither is
    // evaluated again.
    Scan_Point probe{};
    double probe_p = best_p + 1e-5;
    _Scan_Evaluate(scan, probe_p, &probe);
    auto total_of = [&](const Scan_Point &pt) { return pt.admissible ? pt.a1 + pt.a2 : best_total + 999.0; };
    double dir = total_of(probe) < best_total ? 1e-5 : -1e-5;
    for (int k = 0; k < 100; ++k) {
        double p = best_p + dir;
        Scan_Point tmp{};
        if (p == probe_p)
            tmp = probe;
        else
            _Scan_Evaluate(scan, p, &tmp);
        double t = total_of(tmp);
        if (!(t < best_total))
            break;
        best_total = t;
        best_p += dir;
        best = tmp;
    }
    const Scan_Point &b = best;
    if (turned) {
        // Back to the real section: the turned top is the real bottom.
        _Write_Line(w, b.eps_bottom, b.eps_top, r);
        r->area_top = b.a2;
        r->area_bottom = b.a1;
    } else {
        _Write_Line(w, b.eps_top, b.eps_bottom, r);
        r->area_top = b.a1;
        r->area_bottom = b.a2;
    }
    r->area_total = b.a1 + b.a2;
    r->safety_factor = b.g;
    return 0;
}

// Uniform compression at eps_c2 for a vanishing moment.
int _Uniform_Compression(double n, double m, double gamma, Strip_Design_Result *r)
{
    const Strip_Section *s = &STRIP_WORK_SECTION;
    double g = std::fabs(gamma) < 1e-5 ? 2.1 : gamma;
    double c2 = s->concrete.eps_c2;
    double nc = 0.0, mc = 0.0, a1 = 0.0, a2 = 0.0;
    Strip_Two_Area_Design(&nc, &mc, &a1, g * m, g * n, c2, c2, &a2);
    if (!(std::fabs(a1) < STRIP_UNBOUNDED && std::fabs(a2) < STRIP_UNBOUNDED))
        return 1; // bars at one depth: no design
    r->eps_top = r->eps_bottom = r->eps_top_bar = r->eps_bottom_bar = c2;
    if (a1 >= 0.0 && a2 >= 0.0) {
        r->area_top = a1;
        r->area_bottom = a2;
        r->area_total = a1 + a2;
        r->safety_factor = g;
    } else {
        // One bar not needed: the section without design bars must carry
        // the forces itself, else this is no design (never a success with
        // a factor below the required one).
        double load = 0.0, eps_top = 0.0, eps_bottom = 0.0;
        if (Strip_Equilibrium_Iteration(s, nullptr, nullptr, 0, n, m, 0, &load, &eps_top, &eps_bottom) != 0 ||
            load < g - 0.005)
            return 1;
        r->area_top = r->area_bottom = r->area_total = 0.0;
        r->safety_factor = load;
    }
    return 0;
}

} // namespace

int Strip_Design_Iterative(Strip_Design_Result *result, double n, double m, double gamma)
{
    const Strip_Section *s = &STRIP_WORK_SECTION;
    double e_line = n != 0.0 ? s->axis_depth + m / n : (m < 0.0 ? -STRIP_UNBOUNDED : STRIP_UNBOUNDED);
    double d1 = s->top_bar_depth;
    double d2 = s->bottom_bar_depth;
    bool between = e_line >= d1 && e_line <= d2;
    if (n > 0.0 && between)
        return _Tension_Closed_Form(n, m, gamma, result);

    bool refused = false;
    if (n < 0.0 && between) {
        if (_Second_Method(n, m, gamma, &refused, result) == 0)
            return 0;
        int code = _First_Method(n, m, gamma, e_line, result);
        if (code != 2)
            return code;
        if (std::fabs(m) < 1e-5)
            return _Uniform_Compression(n, m, gamma, result);
        return _Second_Method(n, m, gamma, &refused, result);
    }
    int code = _First_Method(n, m, gamma, e_line, result);
    if (code != 2)
        return code;
    if (std::fabs(m) < 1e-5)
        return _Uniform_Compression(n, m, gamma, result);
    return _Second_Method(n, m, gamma, &refused, result);
}

int Strip_Design_Boundary_Scan(Strip_Design_Result *result, double n, double m, double gamma)
{
    // A vanishing moment has no boundary to scan: under compression its
    // state is the uniform compression at eps_c2 (EN 1992-1-1, 6.1 (5)).
    if (std::fabs(m) < 1e-5)
        return n < 0.0 ? _Uniform_Compression(n, m, gamma, result) : 1;
    bool refused = false;
    return _Second_Method(n, m, gamma, &refused, result);
}

void Strip_Forget_Scan_Points()
{
    for (Scan_Grid_Cache &cache : SCAN_CACHE)
        cache.keyed = false; // the generation goes on: entries of the old ones stay invalid
}
