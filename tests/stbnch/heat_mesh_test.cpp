// heat_mesh_test.cpp - the grid of the temperature field: face marks of a
// T-section worked out by hand, the conduction links and faces they give,
// the three-row strip of a rectangle heated on its sides, and the grid
// divisions of a fire check.
#include <gtest/gtest.h>

#include <vector>

#include "stbnch/brand_heat_divisions.h"
#include "stbnch/heat_mesh.h"
#include "stbnch/heat_node_rules.h"

namespace {

struct Mesh_Fixture {
    Heat_Model model{};
    Heat_Mesh mesh{};
    Mesh_Fixture(int shape, std::vector<double> dims, int div_y, int div_z, int faces)
    {
        Heat_Init_Model(&model);
        model.shape = shape;
        for (size_t i = 0; i < dims.size(); ++i)
            model.dim[i] = dims[i];
        model.divisions_y = div_y;
        model.divisions_z = div_z;
        model.exposed_faces = faces;
        const char *reason = nullptr;
        EXPECT_EQ(Heat_Mesh_Size(&model, &mesh, &reason), 1);
        EXPECT_EQ(Heat_Mesh_Build(&model, &mesh), 1);
    }
    ~Mesh_Fixture() { Heat_Mesh_Free(&mesh); }
    const Temperature_Cell &At(int column, int row) const
    {
        return mesh.cells[row * (mesh.ny + 1) + column];
    }
};

} // namespace

// A web 2 wide and 2 high under a flange 6 wide and 2 high, spacing 1:
// nodes in columns 0..6, rows 0..4; the web holds columns 2..4 of rows 0..2.
TEST(HeatMesh, FaceMarksOfATSection)
{
    Mesh_Fixture f(2, {2, 2, 6, 2}, 6, 4, 1 | 2 | 8);
    ASSERT_EQ(f.mesh.count, 35);
    EXPECT_EQ(f.At(0, 0).state, 0);
    EXPECT_EQ(f.At(2, 0).flags, 1 | 8 | 0x10);        // web bottom corner
    EXPECT_EQ(f.At(3, 0).flags, 8);                   // web bottom
    EXPECT_EQ(f.At(2, 1).flags, 1);                   // web side
    EXPECT_EQ(f.At(2, 2).flags, 1 | 8 | 0x20);        // re-entrant corner under the flange
    EXPECT_EQ(f.At(1, 2).flags, 8);                   // flange underside
    EXPECT_EQ(f.At(0, 2).flags, 1 | 8 | 0x10 | 0x80); // flange end: adiabatic
    EXPECT_EQ(f.At(0, 3).flags, 1 | 0x80);
    EXPECT_EQ(f.At(3, 3).flags, 0);
    EXPECT_EQ(f.At(3, 4).flags, 4);
    EXPECT_EQ(f.At(3, 4).z, 4.0);
    EXPECT_EQ(f.At(5, 1).y, 5.0);

    std::vector<Heat_Node_Rule> rules(f.mesh.count);
    int n = Heat_Node_Rules(&f.mesh, f.model.exposed_faces, rules.data());
    EXPECT_EQ(n, 3 * 2 + 7 * 3);
    int seen = 0;
    for (int i = 0; i < n; ++i) {
        const Heat_Node_Rule &r = rules[i];
        const Temperature_Cell &c = f.mesh.cells[r.node];
        if (&c == &f.At(2, 2)) {
            ++seen; // three quarters of a cell, half links to the faces
            EXPECT_EQ(r.share, 0.75);
            EXPECT_EQ(r.links, 4);
            EXPECT_EQ(r.weight[0], 0.5); // left
            EXPECT_EQ(r.weight[1], 1.0); // right
            EXPECT_EQ(r.weight[3], 0.5); // lower
            EXPECT_EQ(r.faces, 2);
            EXPECT_EQ(r.face_length[0], 0.5);
        }
        if (&c == &f.At(2, 0)) {
            ++seen; // outer corner: a quarter, two half links
            EXPECT_EQ(r.share, 0.25);
            EXPECT_EQ(r.links, 2);
            EXPECT_EQ(r.neighbour[0], 3);
            EXPECT_EQ(r.faces, 2);
        }
        if (&c == &f.At(0, 3)) {
            ++seen; // adiabatic flange end: no face, links to the inside
            EXPECT_EQ(r.share, 0.5);
            EXPECT_EQ(r.faces, 0);
            EXPECT_EQ(r.links, 3);
        }
        if (&c == &f.At(3, 4)) {
            ++seen; // unexposed top
            EXPECT_EQ(r.faces, 0);
        }
    }
    EXPECT_EQ(seen, 4);
}

// A strip one node wide has no link across, only its other links and faces.
TEST(HeatMesh, NodeWithoutInnerNeighbour)
{
    Mesh_Fixture f(3, {0.4, 4, 6, 1, 6, 1}, 6, 6, 15);
    // The web (0.4 wide, spacing 1) is one column of nodes at y = 3.
    const Temperature_Cell &web = f.At(3, 3);
    ASSERT_EQ(web.state, 1);
    EXPECT_EQ(web.flags & 3, 3);
    std::vector<Heat_Node_Rule> rules(f.mesh.count);
    int n = Heat_Node_Rules(&f.mesh, 15, rules.data());
    int found = 0;
    for (int i = 0; i < n; ++i) {
        if (rules[i].node != 3 * 7 + 3)
            continue;
        ++found;
        EXPECT_EQ(rules[i].links, 2); // upper and lower only
        EXPECT_EQ(rules[i].faces, 2); // both sides
    }
    EXPECT_EQ(found, 1);
}

TEST(HeatMesh, SideOnlyStrip)
{
    Mesh_Fixture f(0, {10, 10}, 10, 5, 1 | 2);
    EXPECT_EQ(f.mesh.side_only, 1);
    EXPECT_EQ(f.At(5, 3).state, 0);
    EXPECT_EQ(f.At(5, 2).flags, 4);
    EXPECT_EQ(f.At(0, 2).flags, 1 | 4 | 0x10);
    EXPECT_EQ(f.At(0, 0).flags, 1 | 8 | 0x10);
    EXPECT_EQ(f.At(0, 1).flags, 1);
}

TEST(HeatMesh, SpacingHalvings)
{
    Heat_Model m{};
    Heat_Init_Model(&m);
    m.dim[0] = 30;
    m.dim[1] = 50;
    m.divisions_y = 10; // dy = 3
    m.divisions_z = 5;  // dz = 10
    m.exposed_faces = 8;
    Heat_Mesh mesh{};
    ASSERT_EQ(Heat_Mesh_Size(&m, &mesh, nullptr), 1);
    EXPECT_EQ(mesh.dz, 5.0); // halved until dz <= 2 dy
    EXPECT_EQ(mesh.nz, 10);
    m.exposed_faces = 1; // side-only: dy halved until dy <= 2 dz
    m.divisions_z = 50;  // dz = 1
    ASSERT_EQ(Heat_Mesh_Size(&m, &mesh, nullptr), 1);
    EXPECT_EQ(mesh.dy, 1.5);
    EXPECT_EQ(mesh.ny, 20);
}

// n_y = 4 trunc((trunc((d_max / w) 2 n (m + 1) + 0.9) + 1) / 2), n_z = f n_y / 2.
TEST(BrandHeatDivisions, RaisedInputsWrittenBackAndOversizeCapped)
{
    int zones = 10, accuracy = 1, n_y = 0, n_z = 0;
    ASSERT_EQ(Brand_Heat_Divisions(&zones, &accuracy, 15, 15, 2, &n_y, &n_z), 1);
    EXPECT_EQ(n_y, 80);
    EXPECT_EQ(n_z, 80);
    zones = 0;
    accuracy = -4; // counts as 2: trunc(0.5 * 2 * 3 * 3 + 0.9) = 9, 4 * trunc(10 / 2) = 20
    ASSERT_EQ(Brand_Heat_Divisions(&zones, &accuracy, 25, 50, 1, &n_y, &n_z), 1);
    EXPECT_EQ(zones, 3);
    EXPECT_EQ(accuracy, 2);
    EXPECT_EQ(n_y, 20);
    EXPECT_EQ(n_z, 10);
    zones = 500; // no upper limit: 2 * 500 * 3 = 3000, 4 * trunc(3001 / 2) = 6000
    accuracy = 9;
    ASSERT_EQ(Brand_Heat_Divisions(&zones, &accuracy, 1, 1, 2, &n_y, &n_z), 1);
    EXPECT_EQ(zones, 500);
    EXPECT_EQ(accuracy, 2);
    EXPECT_EQ(n_y, 6000);
    EXPECT_EQ(n_z, 6000);
    EXPECT_EQ(Brand_Heat_Divisions(&zones, &accuracy, 1, 0, 2, &n_y, &n_z), 0);
    EXPECT_EQ(n_y, 0);
    // 1e12 * 3000 intervals: handed on capped, for the solver to refuse.
    ASSERT_EQ(Brand_Heat_Divisions(&zones, &accuracy, 1e9, 1e-3, 2, &n_y, &n_z), 1);
    EXPECT_EQ(n_y, HEAT_DIVISIONS_MAX);
    EXPECT_EQ(n_z, HEAT_DIVISIONS_MAX);
}
