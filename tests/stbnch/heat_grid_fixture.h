// heat_grid_fixture.h - the node grid of a rectangle as the temperature-field
// solver lays it out (positions, neighbours, face marks), with temperatures
// set by the test.
#pragma once

#include <gtest/gtest.h>

#include "stbnch/heat_mesh.h"

// The rectangle w x h cm exposed on four faces with div_y x div_z intervals;
// every node's temperature from theta(y, z).
struct Rectangle_Grid {
    Heat_Mesh mesh{};
    Rectangle_Grid(double w, double h, int div_y, int div_z, double (*theta)(double, double))
    {
        Heat_Model m{};
        Heat_Init_Model(&m);
        m.dim[0] = w;
        m.dim[1] = h;
        m.divisions_y = div_y;
        m.divisions_z = div_z;
        m.exposed_faces = 15;
        EXPECT_EQ(Heat_Mesh_Size(&m, &mesh, nullptr), 1);
        EXPECT_EQ(Heat_Mesh_Build(&m, &mesh), 1);
        for (int k = 0; k < mesh.count; ++k)
            mesh.cells[k].temperature = theta(mesh.cells[k].y, mesh.cells[k].z);
    }
    ~Rectangle_Grid() { Heat_Mesh_Free(&mesh); }
    Rectangle_Grid(const Rectangle_Grid &) = delete;
    Rectangle_Grid &operator=(const Rectangle_Grid &) = delete;
    int Count() const { return mesh.count; }
    Temperature_Cell *Cells() const { return mesh.cells; }
};
