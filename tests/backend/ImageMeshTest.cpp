/*
 * Checks the triangles made for a radial fill without drawing them, by their total area and by
 * where their corners lie.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Runtime.h"
#include "platform/backend/sdl/ImageMesh.h"
#include "platform/ui/Image.h"

namespace pf {
namespace {

// Each three vertices are one triangle. The absolute value makes the winding direction irrelevant,
// but overlapping triangles would count twice.
float Area(const std::vector<ImageMesh::Vertex>& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.size(); i += 3) {
        Vec2 a = mesh[i].local, b = mesh[i + 1].local, c = mesh[i + 2].local;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(ImageMeshTest, RadialFillCoversItsShareOfTheRectangleFromItsOrigin) {
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        float area;  // of a 100 x 50 rectangle
    } cases[] = {{1.0f, 0, true, 5000},
                 {0.5f, 0, true, 2500},
                 {0.25f, 2, false, 1250},
                 {0.7f, 1, true, 3500}};
    for (const Case& c : cases) {
        std::vector<ImageMesh::Vertex> mesh;
        ImageMesh::AddRadial({0, 0, 100, 50}, c.origin, c.clockwise, c.amount, mesh);
        // The margin of 400 is 8% of the full 5000, so this checks the rough share; the next test
        // is exact.
        EXPECT_NEAR(Area(mesh), c.area, 400) << "amount " << c.amount << " origin " << c.origin;
    }
}

TEST(ImageMeshTest, RadialHalfFromBottomClockwiseIsTheLeftHalf) {
    std::vector<ImageMesh::Vertex> mesh;
    ImageMesh::AddRadial({0, 0, 100, 100}, Image::kFillOriginBottom, true, 0.5f, mesh);
    ASSERT_FALSE(mesh.empty());
    for (const auto& v : mesh) {
        // Clockwise from the bottom sweeps the left side first, so half a turn stops at x = 50.
        // The texture coordinate follows the position, 0.25 at x = 25, which crops the picture.
        EXPECT_LE(v.local.x, 50.01f);
        EXPECT_FLOAT_EQ(v.uv.x, v.local.x / 100);
    }
    EXPECT_NEAR(Area(mesh), 5000, 1);
}

}  // namespace
}  // namespace pf
