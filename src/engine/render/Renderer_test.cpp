/*
 * Checks material ownership, bounds and template setup of the renderers. The material tests keep
 * the shared pointer and the copy side by side: pointer identity shows whether a copy was made,
 * and a float property shows which material a write reached. The template test registers the
 * types, instantiates a parsed template, then instantiates the live result again.
 */
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetTypes.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateReader.h"
#include "support/engine/math/MathTestSupport.h"

namespace engine {
namespace Renderer_test {

using mathtest::Near;

// Makes a new shader and material on each call, so two results never compare equal by pointer. The
// _gray default of 0 is what the tests read back when no write has reached a material.
std::shared_ptr<Material> GrayMaterial() {
    auto shader = std::make_shared<Shader>("Custom/Gray");
    shader->floats["_gray"] = 0;
    auto m = std::make_shared<Material>(shader);
    m->SetName("LandGray");
    return m;
}

TEST(RendererTest, MaterialIsCopiedOnFirstAccessAndTheSharedOneStaysUntouched) {
    auto shared = GrayMaterial();
    auto* a = SceneObject::Create("land_1")->AddComponent<MeshRenderer>();
    auto* b = SceneObject::Create("land_2")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    EXPECT_FALSE(a->OwnsMaterial(0));

    std::shared_ptr<Material> own = a->material();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "LandGray (Instance)");
    // The copy is a new material but still points at the same shader object.
    EXPECT_EQ(own->GetShader(), shared->GetShader());
    own->SetFloat("_gray", 1);
    EXPECT_EQ(a->material(), own);  // the same copy on every later read
    // The copy has taken over the slot, so even the shared getter returns it now.
    EXPECT_EQ(a->sharedMaterial(), own);
    EXPECT_FLOAT_EQ(shared->GetFloat("_gray"), 0.0f);
    EXPECT_EQ(b->sharedMaterial(), shared);
    // This read makes b's own copy, taken from the shared material that a's write did not touch.
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_gray"), 0.0f);

    // Setting the shared material again drops the copy; the next access copies anew.
    a->SetSharedMaterial(shared);
    EXPECT_FALSE(a->OwnsMaterial(0));
    // The first copy is still held by own, so the new one cannot reuse its address and the
    // comparison is meaningful.
    EXPECT_NE(a->material(), own);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_gray"), 0.0f);

    // An assigned material counts as the renderer's own.
    auto assigned = GrayMaterial();
    a->SetMaterial(assigned);
    EXPECT_EQ(a->material(), assigned);

    // Every slot follows the rule; an empty slot stays empty.
    b->SetSharedMaterials({shared, nullptr, shared});
    auto all = b->materials();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_NE(all[0], shared);
    EXPECT_EQ(all[1], nullptr);
    // Slots 0 and 2 hold the same shared material, yet each slot gets a separate copy.
    EXPECT_NE(all[2], all[0]);
    // Compares pointers slot by slot: a second read must not copy again.
    EXPECT_EQ(b->materials(), all);

    auto* empty = SceneObject::Create("empty")->AddComponent<MeshRenderer>();
    // A mesh renderer starts with no slots at all, unlike a sprite renderer, and the read gives
    // null without adding one.
    EXPECT_EQ(empty->material(), nullptr);
}

TEST(RendererTest, SpriteRenderersShareTheRuntimeDefaultUntilAccessed) {
    auto* a = SceneObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = SceneObject::Create("b")->AddComponent<SpriteRenderer>();
    ASSERT_NE(a->sharedMaterial(), nullptr);
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(a->sharedMaterial()->GetShader()->Path(), "Sprites/Default");
    // Reading material() gives a its own copy first, so the write misses both b and the runtime's
    // default.
    a->material()->SetFloat("_Light", 0.5f);
    EXPECT_FLOAT_EQ(b->material()->GetFloat("_Light"), 0.0f);
    EXPECT_FLOAT_EQ(SpriteRenderer::DefaultMaterial()->GetFloat("_Light"), 0.0f);
}

TEST(RendererTest, BoundsCoverTheSpriteOrTheMeshInWorldSpace) {
    auto texture = std::make_shared<Texture>("tex");
    texture->width = texture->height = 256;
    auto sprite = std::make_shared<Sprite>("unit");
    sprite->texture = texture;
    sprite->rect = {0, 0, 200, 100};
    sprite->pivot = {0, 0};
    sprite->pixelsPerUnit = 100;

    SceneObject* o = SceneObject::Create("unit");
    o->GetTransform()->SetPosition({1, 2, 3});
    o->GetTransform()->SetLocalScale({2, 2, 2});
    auto* r = o->AddComponent<SpriteRenderer>();
    EXPECT_TRUE(Near(r->bounds().center, {1, 2, 3}));
    // With no sprite the box is a point at the object's position, and the scale has no effect.
    EXPECT_TRUE(Near(r->bounds().size(), {0, 0, 0}));
    r->sprite = sprite;
    EXPECT_TRUE(Near(r->bounds().min(), {1, 2, 3}));
    // The rect is 2 by 1 units, doubled by the scale to 4 by 2. With the pivot in the lower corner
    // it runs from (1, 2) to (5, 4).
    EXPECT_TRUE(Near(r->bounds().max(), {5, 4, 3}));
    r->flipX = true;
    // Flipped about the pivot, the local x range 0 to 2 becomes -2 to 0; scaled by 2 and moved by
    // 1 it is -3 to 1.
    EXPECT_TRUE(Near(r->bounds().min(), {-3, 2, 3}));

    SceneObject* m = SceneObject::Create("mesh");
    m->GetTransform()->SetEulerAngles({0, 90, 0});
    auto* mesh = m->AddComponent<MeshRenderer>();
    mesh->localBounds = Bounds({1, 0, 0}, {2, 4, 6});
    // Turned a quarter about y: local x runs along world -z, local z along world x.
    EXPECT_TRUE(Near(mesh->bounds().center, {0, 0, -1}, 1e-5f));
    // The x and z extents trade places, 2 and 6 becoming 6 and 2, while y keeps its 4.
    EXPECT_TRUE(Near(mesh->bounds().size(), {6, 4, 2}, 1e-5f));
}

TEST(RendererTest, TemplatesSetRenderersAndCopiesShareTheSharedMaterial) {
    RegisterRenderTypes();
    auto& catalog = AssetCatalog::Current();
    auto gray = GrayMaterial();
    catalog.Register("Materials/LandGray", gray);
    auto t = TemplateReader::Parse(R"({"format":"engine-template","version":1,"root":{
        "name":"Land","tag":"MainCamera","components":[
          {"type":"MeshRenderer","fields":{"sharedMaterials":[{"material":"Materials/LandGray"}],"sortingOrder":7}},
          {"type":"Camera","fields":{"orthographic":true,"orthographicSize":3.5,"clearFlags":"SolidColor",
                                     "backgroundColor":"#000000FF"}}]}})",
                                   "Templates/Land");
    SceneObject* a = Instantiate(*t);
    auto* r = a->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    // The template setter stores the catalogue's own pointer, with no copy made yet.
    EXPECT_EQ(r->sharedMaterial(), gray);
    EXPECT_EQ(r->sortingOrder, 7);
    auto* cam = a->GetComponent<Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_TRUE(cam->orthographic);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 3.5f);
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->backgroundColor, Color(0, 0, 0, 1));
    EXPECT_EQ(Camera::Main(), cam);

    // A copy of a live renderer shares what the original holds, and copies on its own first access.
    r->material()->SetFloat("_gray", 1);
    // At this point r's slot holds its own copy with _gray at 1, and that is the material the new
    // object starts from.
    SceneObject* b = Instantiate(*a);
    auto* copy = b->GetComponent<MeshRenderer>();
    EXPECT_EQ(copy->sharedMaterial(), r->sharedMaterial());
    EXPECT_FALSE(copy->OwnsMaterial(0));
    EXPECT_NE(copy->material(), r->material());
    // The 1 comes from r's copy; a copy of the catalogue material would read 0.
    EXPECT_FLOAT_EQ(copy->material()->GetFloat("_gray"), 1.0f);
}

}  // namespace Renderer_test
}  // namespace engine
