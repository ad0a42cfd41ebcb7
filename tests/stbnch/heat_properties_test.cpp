// heat_properties_test.cpp - thermal properties of concrete (EN 1992-1-2,
// 3.3.2 and 3.3.3) and the nominal fire curves (EN 1991-1-2, 3.2; ZTV-ING),
// against values worked out here from the codes' formulas and published
// figures.
#include <gtest/gtest.h>

#include <cmath>

#include "stbnch/heat_fire_curves.h"
#include "stbnch/heat_properties.h"

namespace {

// EN 1992-1-2, 3.3.2 (1), (2): c_p of dry concrete, with the moisture peak
// c_p,peak (900 at u = 0 %, 1470 at 1.5 %, 2020 at 3 %) held from 100 to 115
// and falling linearly to 1000 at 200.
double Specific_Heat_En(double theta, double u)
{
    double dry = theta <= 100   ? 900
                 : theta <= 200 ? 900 + (theta - 100)
                 : theta <= 400 ? 1000 + (theta - 200) / 2
                                : 1100;
    if (u == 0 || theta <= 100 || theta > 200)
        return dry;
    double peak = u == 1.5 ? 1470 : 2020;
    return theta <= 115 ? peak : peak - (peak - 1000) * (theta - 115) / 85;
}

// EN 1992-1-2, 3.3.2 (3).
double Density_En(double rho20, double theta)
{
    if (theta <= 115)
        return rho20;
    if (theta <= 200)
        return rho20 * (1 - 0.02 * (theta - 115) / 85);
    if (theta <= 400)
        return rho20 * (0.98 - 0.03 * (theta - 200) / 200);
    return rho20 * (0.95 - 0.07 * (theta - 400) / 800);
}

// EN 1992-1-2, 3.3.3 (2).
double Lambda_Upper(double theta)
{
    return 2 - 0.2451 * (theta / 100) + 0.0107 * (theta / 100) * (theta / 100);
}
double Lambda_Lower(double theta)
{
    return 1.36 - 0.136 * (theta / 100) + 0.0057 * (theta / 100) * (theta / 100);
}

} // namespace

TEST(HeatProperties, SpecificHeatDensityAndConductivityOfEn)
{
    const double thetas[] = {20, 100, 115, 200, 400, 800};
    const double moistures[] = {0, 1.5, 3};
    for (double theta : thetas) {
        for (double u : moistures) {
            for (int aggregate = 0; aggregate <= 1; ++aggregate)
                EXPECT_NEAR(Heat_Specific_Heat(aggregate, 0, theta, u), Specific_Heat_En(theta, u),
                            1e-9)
                    << theta << " C, u = " << u;
        }
        EXPECT_NEAR(Heat_Density(0, 2300, theta), Density_En(2300, theta), 1e-9) << theta;
        EXPECT_NEAR(Heat_Conductivity(0, 1, 0, theta, theta, 1, 0), Lambda_Upper(theta), 1e-12)
            << theta;
        EXPECT_NEAR(Heat_Conductivity(1, 0, 0, theta, theta, 1, 0), Lambda_Lower(theta), 1e-12)
            << theta;
    }
    // Spot values of the figures of 3.3.2 and 3.3.3: dry c_p 1000 at 200,
    // rho(800) = 0.915 rho20, the limits of lambda at 20 and 1200.
    EXPECT_NEAR(Heat_Specific_Heat(0, 0, 200, 0), 1000, 1e-12);
    EXPECT_NEAR(Heat_Density(0, 2400, 800), 2196, 1e-9);
    EXPECT_NEAR(Heat_Conductivity(0, 1, 0, 20, 20, 1, 0), 1.951408, 1e-9);
    EXPECT_NEAR(Heat_Conductivity(0, 0, 0, 1200, 1200, 1, 0), 0.5488, 1e-9);
}

TEST(HeatProperties, SpecificHeatEdges)
{
    EXPECT_EQ(Heat_Specific_Heat(0, 0, 100, 1.5), 900);
    EXPECT_NEAR(Heat_Specific_Heat(0, 0, 100.1, 1.5), 1470, 1e-9);
    EXPECT_NEAR(Heat_Specific_Heat(1, 0, 200, 0.001), 1000, 1e-9);
    EXPECT_NEAR(Heat_Specific_Heat(0, 0, 150, 0.0005), 950, 1e-9); // dry line below 0.001 %
    EXPECT_EQ(Heat_Specific_Heat(2, 0, 500, 1.5), 840);            // lightweight
    EXPECT_EQ(Heat_Specific_Heat(3, 0, 500, 1.5), 0);
    EXPECT_EQ(Heat_Specific_Heat(-1, 0, 500, 1.5), 0);
    // Moisture outside 0..3 % counts as the nearer end of the code's range.
    EXPECT_NEAR(Heat_Specific_Heat(0, 0, 110, 8), 2020, 1e-9);
    EXPECT_NEAR(Heat_Specific_Heat(0, 0, 150, -2), 950, 1e-9);
    // Above 1200 the value at 1200.
    EXPECT_EQ(Heat_Specific_Heat(0, 0, 5000, 1.5), 1100);
}

TEST(HeatProperties, EarlierLaws)
{
    // x = theta / 120: c_p = 900 + 80 x - 4 x^2, with the peak between 100
    // and 200: h + (100 - theta) / 100 (h - 1022.22).
    double x = 600.0 / 120.0;
    EXPECT_NEAR(Heat_Specific_Heat(0, 1, 600, 1.5), 900 + 80 * x - 4 * x * x, 1e-9);
    EXPECT_EQ(Heat_Specific_Heat(0, 1, 20, 1.5), 900);
    double h = 900 + 487.5 * 1.5;
    EXPECT_NEAR(Heat_Specific_Heat(0, 1, 150, 1.5), h - 0.5 * (h - 1022.2222222222222), 1e-9);
    h = 1875 + 437.5;
    EXPECT_NEAR(Heat_Specific_Heat(0, 1, 120, 3), h - 0.2 * (h - 1022.2222222222222), 1e-9);
    EXPECT_NEAR(Heat_Conductivity(0, 0, 1, 600, 600, 0, 0), 2 - 0.24 * x + 0.012 * x * x, 1e-12);
    EXPECT_NEAR(Heat_Conductivity(1, 0, 1, 600, 600, 0, 0), 1.6 - 0.16 * x + 0.008 * x * x, 1e-12);
    EXPECT_EQ(Heat_Conductivity(5, 0, 1, 600, 600, 0, 0), 0);
    EXPECT_EQ(Heat_Density(1, 2300, 600), 2300); // constant with the earlier laws
}

TEST(HeatProperties, ConductivityMeansAndFactor)
{
    // Mean of two temperatures; 1300 counts as 1200.
    EXPECT_NEAR(Heat_Conductivity(0, 1, 0, 20, 1300, 1, 0),
                0.5 * (Lambda_Upper(20) + Lambda_Upper(1200)), 1e-12);
    // Interpolation between the limits; a factor outside 0..1 stays at a limit.
    EXPECT_NEAR(Heat_Conductivity(0, 0, 0, 400, 400, 0, 0.25),
                Lambda_Lower(400) + 0.25 * (Lambda_Upper(400) - Lambda_Lower(400)), 1e-12);
    EXPECT_NEAR(Heat_Conductivity(0, 0, 0, 400, 400, 0, 7), Lambda_Upper(400), 1e-12);
    EXPECT_NEAR(Heat_Conductivity(0, 0, 0, 400, 400, 0, -1), Lambda_Lower(400), 1e-12);
    // Lightweight concrete: 1 - theta / 1600 up to 800, then 0.5.
    EXPECT_NEAR(Heat_Conductivity(2, 1, 0, 400, 400, 1, 0), 0.75, 1e-12);
    EXPECT_NEAR(Heat_Conductivity(2, 1, 1, 900, 900, 1, 0), 0.5, 1e-12);
}

TEST(HeatProperties, ConvectionCoefficient)
{
    EXPECT_EQ(Heat_Convection_Coefficient(0.05, 0), 25);
    EXPECT_EQ(Heat_Convection_Coefficient(0.05, 2), 50);
    EXPECT_EQ(Heat_Convection_Coefficient(0.1, 2), 0.1);
    EXPECT_EQ(Heat_Convection_Coefficient(35, 1), 35);
}

// ISO 834 / EN 1991-1-2, 3.2.1: the published gas temperatures of the
// standard curve (842, 945, 1006, 1049, 1110, 1153, 1214 degrees C at 30,
// 60, 90, 120, 180, 240, 360 min), up to the longest fire the fire page
// takes; at 360 min 20 + 345 log10(2881) = 1213.5 degrees C.
TEST(HeatFireCurves, StandardCurve)
{
    const double t[] = {30, 60, 90, 120, 180, 240, 360};
    const double published[] = {842, 945, 1006, 1049, 1110, 1153, 1214};
    for (int i = 0; i < 7; ++i) {
        double theta = Heat_Gas_Temperature(0, 20, t[i]);
        EXPECT_NEAR(theta, published[i], 0.5) << t[i];
        EXPECT_NEAR(theta, 20 + 345 * std::log10(8 * t[i] + 1), 1e-9) << t[i];
    }
    EXPECT_EQ(Heat_Gas_Temperature(7, 20, 30), Heat_Gas_Temperature(0, 20, 30));
}

TEST(HeatFireCurves, OtherCurvesAndTimeEdges)
{
    // EN 1991-1-2, 3.2.2 and 3.2.3 at 10 min, base 20.
    EXPECT_NEAR(Heat_Gas_Temperature(1, 20, 10),
                20 + 660 * (1 - 0.687 * std::exp(-3.2) - 0.313 * std::exp(-38.0)), 1e-9);
    EXPECT_NEAR(Heat_Gas_Temperature(2, 20, 10),
                20 + 1080 * (1 - 0.325 * std::exp(-1.67) - 0.675 * std::exp(-25.0)), 1e-9);
    // Tunnel curve (ZTV-ING): 1200 above the base from 5 to 30 min, down to
    // the base at 140 min and the base from then on.
    EXPECT_NEAR(Heat_Gas_Temperature(3, 20, 2.5), 620, 1e-9);
    EXPECT_NEAR(Heat_Gas_Temperature(3, 20, 5), 1220, 1e-9);
    EXPECT_NEAR(Heat_Gas_Temperature(3, 20, 30), 1220, 1e-9);
    EXPECT_NEAR(Heat_Gas_Temperature(3, 20, 85), 20 + 600, 1e-9);
    EXPECT_EQ(Heat_Gas_Temperature(3, 20, 140), 20);
    EXPECT_EQ(Heat_Gas_Temperature(3, 20, 200), 20);
    // Before the fire every curve gives the base temperature.
    for (int curve = 0; curve <= 3; ++curve) {
        EXPECT_EQ(Heat_Gas_Temperature(curve, 15, 0), 15) << curve;
        EXPECT_EQ(Heat_Gas_Temperature(curve, 15, -5), 15) << curve;
    }
}
