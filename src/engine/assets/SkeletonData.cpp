/*
 * Builds a SkeletonData from its JSON document and checks names and types on the way. Bones are
 * read first because later bones and the slots look their bone up among those already stored;
 * skins and animations follow. The two small helpers add the member's name to the place given in
 * errors. The first fault throws DataFormatError and drops the half-built object, so a caller gets
 * a complete skeleton or none.
 */
#include "engine/assets/SkeletonData.h"

#include "engine/runtime/FindByName.h"

namespace engine {

namespace {

std::string Req(const Json& v, const char* key, const std::string& where) {
    // A null member counts as missing, while an empty string passes.
    const Json* x = datafile::Optional(v, key);
    if (!x) throw DataFormatError(where + ": \"" + key + "\" is missing");
    return datafile::String(*x, where + "." + key);
}

void Num(const Json& v, const char* key, const std::string& where, float& out) {
    // When the member is absent or null, `out` is left untouched, so the default is whatever the
    // field held before the call.
    if (const Json* x = datafile::Optional(v, key)) out = datafile::Number(*x, where + "." + key);
}

}  // namespace

const SkeletonData::Bone* SkeletonData::FindBone(const std::string& n) const { return FindByName(bones, n); }

const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& n) const {
    return FindByName(animations, n);
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const Json& doc, const std::string& path) {
    // `path` comes without the suffix: "ui/hero" shows up in errors as "ui/hero.skeleton.json",
    // while the object itself is given the bare path.
    const std::string file = path + ".skeleton.json";
    datafile::RequireFormat(doc, "engine-skeleton", 1, file);
    auto sk = std::make_shared<SkeletonData>(path);
    const Json& bones = datafile::Array(doc, "bones", file);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        std::string w = file + ": bones[" + std::to_string(i) + "]";
        Bone b;
        b.name = Req(bones[i], "name", w);
        if (const Json* p = datafile::Optional(bones[i], "parent")) {
            b.parent = datafile::String(*p, w + ".parent");
            // Only bones stored so far are searched, so a parent must stand before its children in
            // the file. With distinct names this rules out loops and a bone that is its own
            // parent, as `b` is stored only after the check.
            if (!sk->FindBone(b.parent)) throw DataFormatError(w + ".parent: unknown bone \"" + b.parent + "\"");
        }
        Num(bones[i], "x", w, b.x);
        Num(bones[i], "y", w, b.y);
        Num(bones[i], "rotation", w, b.rotation);
        Num(bones[i], "scaleX", w, b.scaleX);
        Num(bones[i], "scaleY", w, b.scaleY);
        sk->bones.push_back(b);
    }
    const Json& slots = datafile::Array(doc, "slots", file);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        std::string w = file + ": slots[" + std::to_string(i) + "]";
        Slot s;
        s.name = Req(slots[i], "name", w);
        s.bone = Req(slots[i], "bone", w);
        // All bones are known by now, so a slot may name any of them.
        if (!sk->FindBone(s.bone)) throw DataFormatError(w + ".bone: unknown bone \"" + s.bone + "\"");
        if (const Json* a = datafile::Optional(slots[i], "attachment"))
            s.attachment = datafile::String(*a, w + ".attachment");
        if (const Json* c = datafile::Optional(slots[i], "color")) s.color = datafile::ReadColor(*c, w + ".color");
        sk->slots.push_back(s);
    }
    if (const Json* skins = datafile::Optional(doc, "skins")) {
        if (!skins->is_object()) throw DataFormatError(file + ": skins: expected an object");
        for (auto& [skin, slotMap] : skins->items()) {
            std::string w = file + ": skins." + skin;
            if (!slotMap.is_object()) throw DataFormatError(w + ": expected an object");
            // Indexing creates the skin even when it lists no slots, so an empty skin is still
            // there to be found.
            auto& out = sk->skins[skin];
            for (auto& [slot, names] : slotMap.items()) {
                if (!names.is_array()) throw DataFormatError(w + "." + slot + ": expected an array");
                // A slot is created with its first name, so an empty array leaves no entry for it.
                // Slot names are not compared with the slots read above.
                for (const auto& n : names) out[slot].push_back(datafile::String(n, w + "." + slot));
            }
        }
    }
    const Json& anims = datafile::Array(doc, "animations", file);
    for (std::size_t i = 0; i < anims.size(); ++i) {
        std::string w = file + ": animations[" + std::to_string(i) + "]";
        Animation a;
        a.name = Req(anims[i], "name", w);
        Num(anims[i], "duration", w, a.duration);
        const Json& events = datafile::Array(anims[i], "events", w);
        for (std::size_t e = 0; e < events.size(); ++e) {
            std::string ew = w + ".events[" + std::to_string(e) + "]";
            // Made anew for each event, so a value left out here does not carry over from the
            // event before.
            Event ev;
            Num(events[e], "time", ew, ev.time);
            ev.name = Req(events[e], "name", ew);
            // Must be a JSON integer: 1.5 is refused here, while "float" takes either kind of
            // number.
            if (const Json* x = datafile::Optional(events[e], "int")) ev.intValue = datafile::Integer(*x, ew + ".int");
            if (const Json* x = datafile::Optional(events[e], "float"))
                ev.floatValue = datafile::Number(*x, ew + ".float");
            if (const Json* x = datafile::Optional(events[e], "string"))
                ev.stringValue = datafile::String(*x, ew + ".string");
            // Events keep the order of the file; they are neither sorted by time nor compared with
            // the duration.
            a.events.push_back(std::move(ev));
        }
        sk->animations.push_back(std::move(a));
    }
    return sk;
}

}  // namespace engine
