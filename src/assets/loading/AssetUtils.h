/*
 * Names the resources: which kinds of model exist, which folders and patterns their paths follow,
 * and which placeholder names there are. The constants are plain text, some with numbered holes
 * such as {0} to be filled by a composite formatter, and carry no logic. ModelTypeCode is also the
 * index into the pattern table of GetModelAssetPath, so its numbers and that table must change
 * together.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/hooks/AssetsHooks.h"

// The kind of a model or effect template; it picks the template's name pattern.
enum class ModelTypeCode : int {
    None = 0,
    Player = 1,
    // None, Npc and Monster share one pattern, so the same code gives the same name: 7 is
    // tpl_m_007 for each.
    Npc = 2,
    Collection = 3,
    Monster = 4,
    Mount = 5,
    Weapon = 6,
    Cloak = 7,
    Pet = 8,
    BodyVFX = 9,
    CloakVFX = 10,
    WeaponVFX = 11,
    MountVFX = 12,
    PetVFX = 13,
    MonsterVFX = 14,
    SkillVFX = 15,
    // This and OtherVFX are the two kinds whose pattern uses the index: code 5, index 2 ends in
    // 005_2.
    UIVFX = 16,
    OtherVFX = 17,
    CollectionVFX = 18,
    BuffVFX = 19,
    // Same pattern as BodyVFX: code 31 gives tpl_e_body_031 for both.
    StrengthenVfx = 20,
    // The last kind sets the upper bound of the lookup; anything above 21 falls back to pattern 0.
    Wing = 21,
};

// Folder names, path patterns and placeholder names of the resources.
struct AssetConstDefine {
    static constexpr std::string_view ExtTemplate = ".template";
    // The folder names end in a slash, so a name can be appended directly.
    static constexpr std::string_view PathAssetsRoot = "Assets/";
    static constexpr std::string_view PathScene = "Scene/";
    static constexpr std::string_view PathModelTemplate = "Template/";
    static constexpr std::string_view PathDefault = "Default/";
    static constexpr std::string_view PathVFX = "VFX/";
    static constexpr std::string_view PathSound = "Sound/";
    static constexpr std::string_view PathAnimatinClip = "AnimationClip/";
    static constexpr std::string_view PathDefaultAnimation = "PlaceHolder/";
    static constexpr std::string_view PathLightLitMap = "LightMap/{0}/LightmapFar-{1}";
    static constexpr std::string_view PathNightLitMap = "LightMap/{0}/NightmapFar-{1}";
    static constexpr std::string_view PathLightProbs = "LightMap/{0}/LightProbes";
    static constexpr std::string_view PathNightProbs = "LightMap/{0}/NightProbes";
    // The _LANG forms number their extra argument after those of the plain form: {2} here, {1}
    // where the plain one has only {0}. Arguments shared by both keep their positions.
    static constexpr std::string_view PathUIForm_LANG = "GameUI_{2}/Form/{0}/Templates/{1}";
    static constexpr std::string_view PathUIAtlas_LANG = "GameUI_{1}/Base/Atlas/{0}/{0}";
    static constexpr std::string_view PathUIAtlasEx_LANG = "GameUI_{2}/Base/Atlas/{0}/{0}_{1}";
    static constexpr std::string_view PathUIFont_LANG = "GameUI_{1}/Base/Font/{0}";
    static constexpr std::string_view PathUIForm = "GameUI/Form/{0}/Templates/{1}";
    // {0} is folder and file alike: an atlas named Main is at GameUI/Base/Atlas/Main/Main.
    static constexpr std::string_view PathUIAtlas = "GameUI/Base/Atlas/{0}/{0}";
    static constexpr std::string_view PathUIAtlasEx = "GameUI/Base/Atlas/{0}/{0}_{1}";
    static constexpr std::string_view PathUIFont = "GameUI/Base/Font/{0}";
    static constexpr std::string_view UIAtlasNameEx = "{0}_{1}";
    static constexpr std::string_view Empty_VFXffect = "PlaceHolder_VFXffect";
    static constexpr std::string_view Empty_VFXEffectTraction = "PlaceHolder_VFXEffectTraction";
    static constexpr std::string_view Empty_VFXMissile = "PlaceHolder_VFXMissile";
    // The one placeholder name with a hole; it needs formatting before use.
    static constexpr std::string_view Empty_PlayerModel = "PlaceHolder_player_{0}";
    static constexpr std::string_view Empty_MonsterModel = "PlaceHolder_monster";
    static constexpr std::string_view Empty_NpcModel = "PlaceHolder_npc";
    static constexpr std::string_view Empty_PetModel = "PlaceHolder_pet";
    static constexpr std::string_view Empty_Object = "PlaceHolder_role";
    static constexpr std::string_view Empty_CarrierModel = "PlaceHolder_carrier";
    static constexpr std::string_view Empty_WeaponModel = "PlaceHolder_weapon";
    static constexpr std::string_view Empty_MountModel = "PlaceHolder_mount";
    static constexpr std::string_view Empty_Sound = "empty_sound";
    static constexpr std::string_view Empty_CloakModel = "PlaceHolder_cloak";
    static constexpr std::string_view SceneMainName = "Main";
    static constexpr std::string_view SceneOffName = "Off";
    static constexpr std::string_view CacheAssetVersionFlag = "CacheAssetVersion";
};

// Animation names of the skeletal models.
struct AnimConstDefine {
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view CasualIdle = "idle2";
    static constexpr std::string_view Attack1 = "attack";
    static constexpr std::string_view Skill = "skill";
    static constexpr std::string_view Deat = "deat";
};

class AssetUtils {
public:
    // Empty for a code below 1; a type outside the table uses the monster pattern.
    static std::string GetModelAssetPath(ModelTypeCode type, std::int32_t code, std::int32_t index = 0);
    // The name itself for the kinds 1 to 5 (the player's names already carry the folder); else empty.
    static std::string GetAudioFilePath(const std::string& name, AudioTypeCode code);
};
