/*
 * Checks the save record's field lists against its protobuf schema in two ways: by comparing
 * types, and by passing bytes through both sides. SchemaCheck and Filler are visitors: savewire's
 * VisitSave calls one of their methods per listed field, and the method's name and argument type
 * say what the field is. SchemaCheck compares each such call with a descriptor and descends into
 * nested records. Filler writes values into a record, which the byte tests serialise with the
 * client's code and parse with the generated message. Later tests go the other way, from the
 * generated message's bytes into a client record.
 */
#include "app/player/PlayerSaveData.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "app/player/SaveWire.h"
#include "app/player/proto/PlayerSaveData.pb.h"
#include "foundation/proto/DateTime.pb.h"

// The .proto schema of the save record and the field lists that the save visitors walk must describe the
// same bytes: the server and any tool read the record through the schema, the client through the lists.

namespace PlayerSaveDataSchema_test {

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

// ---- The field lists against the descriptors ----

// Walks one record's save field list beside the descriptor of its message: every Pb field must be the
// descriptor field of that number, of the same name and a type that carries the same bytes. Nested
// records are walked the same way. `seen` collects the numbers, so fields of the schema that the list
// lacks are found too.
class SchemaCheck {
public:
    // The descriptor is borrowed, not owned; descriptors of generated messages live as long as the
    // program. The path only labels failures, growing with each level, as in
    // "PlayerSaveData.DeckList.Name".
    SchemaCheck(const Descriptor* message, std::string path) : message_(message), path_(std::move(path)) {}

    // Runs the check both ways: VisitSave takes each listed field to the schema, then the loop
    // takes each schema field back to the numbers seen. The record is default-made and serves only
    // to drive the visitor, since the checks go by type. Nested records come back here through
    // ExpectValue, so a record type that contained itself would recurse without end.
    template <class T>
    static void Walk(const Descriptor* message, const std::string& path) {
        // ASSERT leaves only this function, so a missing nested message ends its own branch while
        // the fields around it are still checked.
        ASSERT_NE(message, nullptr) << path;
        SchemaCheck check(message, path);
        T record;
        savewire::detail::VisitSave(record, check);
        for (int i = 0; i < message->field_count(); ++i) {
            const FieldDescriptor* field = message->field(i);
            EXPECT_TRUE(check.seen_.count(field->number()))
                << path << ": the schema's " << field->name() << " = " << field->number() << " is not in the field list";
        }
    }

    // The visitor methods ignore the value they are handed and pass on only its C++ type. Int and
    // Int32 therefore demand the same schema type, as do Long, Int64 and Id. The trailing options
    // carry the field number, which Find takes out.
    template <class... O> void Int(std::string_view n, std::int32_t&, O... o) { Scalar<std::int32_t>(n, o...); }
    template <class... O> void Int32(std::string_view n, std::int32_t&, O... o) { Scalar<std::int32_t>(n, o...); }
    template <class... O> void Long(std::string_view n, std::int64_t&, O... o) { Scalar<std::int64_t>(n, o...); }
    template <class... O> void Int64(std::string_view n, std::int64_t&, O... o) { Scalar<std::int64_t>(n, o...); }
    template <class... O> void Id(std::string_view n, std::int64_t&, O... o) { Scalar<std::int64_t>(n, o...); }
    template <class... O> void Bool(std::string_view n, bool&, O... o) { Scalar<bool>(n, o...); }
    template <class E, class... O> void Enum(std::string_view n, E&, O... o) { Scalar<E>(n, o...); }
    template <class... O> void String(std::string_view n, std::string&, O... o) { Scalar<std::string>(n, o...); }
    template <class... O> void Time(std::string_view n, DateTime&, O... o) { Scalar<DateTime>(n, o...); }
    // The pointer is never followed, so it may be null in the default-made record. Its element
    // type is enough for ExpectValue to walk the nested message.
    template <class T, class... O> void Record(std::string_view n, std::shared_ptr<T>&, O... o) {
        Scalar<std::shared_ptr<T>>(n, o...);
    }
    template <class T, class... O> void List(std::string_view n, std::vector<T>&, O... o) {
        const FieldDescriptor* field = Find(n, o...);
        if (!field) return;
        // Protobuf reports a map field as repeated too, so is_repeated() alone would let a map
        // pass for a list.
        EXPECT_TRUE(field->is_repeated() && !field->is_map()) << Where(n) << " is not a repeated field";
        ExpectValue<T>(field, Where(n));
    }
    // An unset list and an empty one are the same to the schema, so the optional is dropped and
    // the overload for a plain vector does the work with an empty stand-by list of the same
    // element type.
    template <class T, class... O> void List(std::string_view n, std::optional<std::vector<T>>& f, O... o) {
        std::vector<T> plain;
        List(n, plain, o...);
        (void)f;
    }
    template <class K, class V, class... O> void Dict(std::string_view n, Map<K, V>&, O... o) {
        const FieldDescriptor* field = Find(n, o...);
        if (!field) return;
        // This has to be an ASSERT: a scalar field has no message type, and the entry pointer used
        // below would be null.
        ASSERT_TRUE(field->is_map()) << Where(n) << " is not a map";
        const Descriptor* entry = field->message_type();
        ExpectEntryField(entry, 1, "key", Where(n));
        ExpectEntryField(entry, 2, "value", Where(n));
        // The ASSERT inside ExpectEntryField returns only from that helper, so the presence of key
        // and value is tested again here before either is used.
        if (entry->FindFieldByNumber(1)) ExpectValue<K>(entry->FindFieldByNumber(1), Where(n) + ".key");
        if (entry->FindFieldByNumber(2)) ExpectValue<V>(entry->FindFieldByNumber(2), Where(n) + ".value");
    }

private:
    template <class T, class... O>
    void Scalar(std::string_view n, O... o) {
        const FieldDescriptor* field = Find(n, o...);
        if (!field) return;
        // A repeated field of the right element type would satisfy ExpectValue, which looks at one
        // value only. Repetition is therefore ruled out here first.
        EXPECT_FALSE(field->is_repeated()) << Where(n) << " is repeated";
        ExpectValue<T>(field, Where(n));
    }

    // The descriptor field of the list's number, checked for its name; none for a field without a number.
    template <class... O>
    const FieldDescriptor* Find(std::string_view name, O... o) {
        // PbOf gives 0 when the options hold no field number. Such a member is not part of the
        // wire form, so it is skipped without a failure, and callers must accept a null result.
        // Should the schema have a field for it after all, the loop at the end of Walk reports
        // that.
        const std::int32_t number = savewire::detail::PbOf(o...);
        if (number == 0) return nullptr;
        // The number is recorded before the schema is searched, so two list entries sharing a
        // number are reported even if the schema has no such field.
        EXPECT_TRUE(seen_.insert(number).second) << Where(name) << ": number " << number << " used twice";
        const FieldDescriptor* field = message_->FindFieldByNumber(number);
        // EXPECT followed by a plain return, because gtest's ASSERT macros work only in functions
        // that return void.
        EXPECT_NE(field, nullptr) << Where(name) << " = " << number << " is not in the schema";
        if (!field) return nullptr;
        EXPECT_EQ(field->name(), name) << path_ << ": number " << number;
        return field;
    }

    // A protobuf map travels as repeated entry messages with the key in field 1 and the value in
    // field 2. The client's map entries have to keep that layout for the schema to read them.
    static void ExpectEntryField(const Descriptor* entry, int number, const char* name, const std::string& where) {
        const FieldDescriptor* field = entry->FindFieldByNumber(number);
        ASSERT_NE(field, nullptr) << where << ": the map entry has no field " << number;
        EXPECT_EQ(field->name(), name) << where;
    }

    // One value of C++ type T held in `field` (a single field, an element of a list or a map's key or value).
    template <class T>
    static void ExpectValue(const FieldDescriptor* field, const std::string& where) {
        // The order of the branches matters. bool and int64 are integral types as well, so they
        // must be taken out before the general integral branch, whose size check they would not
        // pass.
        if constexpr (std::is_same_v<T, bool>) {
            EXPECT_EQ(field->type(), FieldDescriptor::TYPE_BOOL) << where;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // A plain varint: int64, not zig-zag sint64 nor fixed64.
            EXPECT_EQ(field->type(), FieldDescriptor::TYPE_INT64) << where;
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            // Stops the build, not just the test, if a number or enumeration of another width gets
            // into a field list, since int32 would no longer be its match.
            static_assert(sizeof(T) == 4);
            // Enumerations as int32 too: a proto2 enum would drop values that it does not name.
            EXPECT_EQ(field->type(), FieldDescriptor::TYPE_INT32) << where;
        } else if constexpr (std::is_same_v<T, std::string>) {
            EXPECT_EQ(field->type(), FieldDescriptor::TYPE_STRING) << where;
        } else if constexpr (std::is_same_v<T, DateTime>) {
            ASSERT_EQ(field->type(), FieldDescriptor::TYPE_MESSAGE) << where;
            // Comparing descriptor pointers asks for the very same message type. A different
            // message with the same two fields would not pass.
            EXPECT_EQ(field->message_type(), wire::DateTime::descriptor()) << where << " is not the shared date-time";
        } else if constexpr (savewire::detail::IsSharedPtr<T>::value) {
            ASSERT_EQ(field->type(), FieldDescriptor::TYPE_MESSAGE) << where;
            // The nested message gets a SchemaCheck of its own, with its own set of seen numbers,
            // because field numbers need to be unique only within one message.
            Walk<typename T::element_type>(field->message_type(), where);
        } else {
            // A list as a map value: a message whose only field 1 holds the elements.
            static_assert(fieldsdetail::IsVector<T>::value);
            // Protobuf allows no repeated field as a map value, so a list there needs a holder
            // message around it. The elements are then checked by the same function, which lets
            // them be records too.
            ASSERT_EQ(field->type(), FieldDescriptor::TYPE_MESSAGE) << where;
            const Descriptor* holder = field->message_type();
            ASSERT_EQ(holder->field_count(), 1) << where;
            const FieldDescriptor* items = holder->FindFieldByNumber(1);
            ASSERT_NE(items, nullptr) << where;
            EXPECT_EQ(items->name(), "items") << where;
            EXPECT_TRUE(items->is_repeated()) << where;
            ExpectValue<typename T::value_type>(items, where + ".items");
        }
    }

    std::string Where(std::string_view name) const { return path_ + "." + std::string(name); }

    const Descriptor* message_;
    std::string path_;
    // Numbers met so far in this one message. It finds duplicates while the list is visited and
    // schema fields without a list entry afterwards.
    std::set<std::int32_t> seen_;
};

// One call covers the whole tree of records, since the walk enters nested records in single
// fields, lists and map values.
TEST(PlayerSaveDataSchemaTest, EveryListedFieldIsTheSchemaFieldOfItsNumberNameAndType) {
    SchemaCheck::Walk<PlayerSaveData>(save::PlayerSaveData::descriptor(), "PlayerSaveData");
}

// ExpectValue only checks that date-times use this shared message and does not look inside it, so
// its two fields are pinned here.
TEST(PlayerSaveDataSchemaTest, TheSharedDateTimeIsAZigZagValueAndAScale) {
    const Descriptor* time = wire::DateTime::descriptor();
    ASSERT_EQ(time->field_count(), 2);
    const FieldDescriptor* value = time->FindFieldByNumber(1);
    const FieldDescriptor* scale = time->FindFieldByNumber(2);
    ASSERT_NE(value, nullptr);
    ASSERT_NE(scale, nullptr);
    // Dates before 1970 give negative values. Zig-zag keeps small ones short: -3 is sent as 5 in
    // one byte, where a plain int64 would take ten. Reading one form as the other gives a wrong
    // number without any parse error.
    EXPECT_EQ(value->type(), FieldDescriptor::TYPE_SINT64);
    EXPECT_EQ(scale->type(), FieldDescriptor::TYPE_INT32);
}

// The schema's defaults are a fresh record's, so a reader of the schema sees the same absent members.
TEST(PlayerSaveDataSchemaTest, TheSchemaDefaultsAreAFreshRecords) {
    const PlayerSaveData fresh;
    const save::PlayerSaveData message;
    // A getter of an unset field returns the default written in the schema. Version and RankBest
    // start at non-zero values in the client, so the schema has to state them, while Gold agrees
    // with the ordinary zero.
    EXPECT_EQ(message.version(), fresh.Version);
    EXPECT_EQ(message.rankbest(), fresh.RankBest);
    EXPECT_EQ(message.gold(), fresh.Gold);
}

// ---- Bytes through both sides ----

// Gives every saved field a distinct value that is no default, nested records included.
class Filler {
public:
    template <class... O> void Int(std::string_view, std::int32_t& f, O...) { f = Value<std::int32_t>(); }
    template <class... O> void Int32(std::string_view, std::int32_t& f, O...) { f = Value<std::int32_t>(); }
    template <class... O> void Long(std::string_view, std::int64_t& f, O...) { f = Value<std::int64_t>(); }
    template <class... O> void Int64(std::string_view, std::int64_t& f, O...) { f = Value<std::int64_t>(); }
    template <class... O> void Id(std::string_view, std::int64_t& f, O...) { f = Value<std::int64_t>(); }
    // Set to true outright rather than by Value, whose results alternate. A false would equal the
    // default, be left out of the bytes and make the member count in the first byte test fall
    // short.
    template <class... O> void Bool(std::string_view, bool& f, O...) { f = true; }
    template <class E, class... O> void Enum(std::string_view, E& f, O...) { f = Value<E>(); }
    template <class... O> void String(std::string_view, std::string& f, O...) { f = Value<std::string>(); }
    template <class... O> void Time(std::string_view, DateTime& f, O...) { f = Value<DateTime>(); }
    template <class T, class... O> void Record(std::string_view, std::shared_ptr<T>& f, O...) {
        f = Value<std::shared_ptr<T>>();
    }
    template <class T, class... O> void List(std::string_view, std::vector<T>& f, O...) { f = Value<std::vector<T>>(); }
    template <class T, class... O> void List(std::string_view, std::optional<std::vector<T>>& f, O...) {
        f = Value<std::vector<T>>();
    }
    template <class K, class V, class... O> void Dict(std::string_view, Map<K, V>& f, O...) {
        for (int i = 0; i < 2; ++i) {
            // The key is drawn in a statement of its own. As two arguments of one call, key and
            // value could be drawn in either order, and the numbers would depend on the compiler.
            const K key = Value<K>();
            f.SetItem(key, Value<V>());
        }
    }

    template <class T>
    T Value() {
        // The counter moves before use, so the first number is 1 and a zero never comes up. A
        // nested record or list uses up one number itself before its contents draw theirs.
        const std::int32_t n = ++counter_;
        if constexpr (std::is_same_v<T, bool>) {
            return n % 2 == 0;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            // The size goes beyond 32 bits, so a value cut to int32 on the way would be noticed.
            // Signs alternate: 5 gives 2^40 + 5, and 6 gives -(2^40 + 6).
            return (n % 2 == 0 ? -1 : 1) * ((std::int64_t{1} << 40) + n);
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            // Negative ones as well: int32 travels sign-extended to ten bytes.
            return static_cast<T>(n % 3 == 0 ? -n : n);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return "text " + std::to_string(n);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            // Every scale of the date-time form in turn, before and after 1970.
            static const std::int64_t units[] = {TimeSpan::TicksPerDay, TimeSpan::TicksPerHour,
                                                 TimeSpan::TicksPerMinute, TimeSpan::TicksPerSecond,
                                                 TimeSpan::TicksPerMillisecond, 1};
            // With n = 7 the unit is hours and the result lies seven hours after 1970. With n = 8
            // it is minutes and negative, giving eight minutes before 1970.
            return DateTime(DateTime::UnixEpochTicks + units[n % 6] * (n % 4 == 0 ? -n : n));
        } else if constexpr (savewire::detail::IsSharedPtr<T>::value) {
            auto record = std::make_shared<typename T::element_type>();
            // The same Filler goes on into the nested record, so its counter continues and sibling
            // records get different contents.
            savewire::detail::VisitSave(*record, *this);
            return record;
        } else {
            // Braces evaluate their elements from left to right, which keeps the numbering fixed.
            // For a list of bools the two consecutive numbers give one true and one false.
            return T{Value<typename T::value_type>(), Value<typename T::value_type>()};
        }
    }

private:
    std::int32_t counter_ = 0;
};

// The Filler is new on each call, so the counter restarts and every call yields the same contents.
std::shared_ptr<PlayerSaveData> FullRecord() {
    auto record = std::make_shared<PlayerSaveData>();
    Filler filler;
    savewire::detail::VisitSave(*record, filler);
    return record;
}

// Whether `message` or any message inside it holds fields that its schema does not name.
void ExpectNoUnknownFields(const Message& message, const std::string& path) {
    const auto* reflection = message.GetReflection();
    // Parsing does not fail on a field number the schema lacks, nor on a known number with the
    // wrong wire type. Protobuf sets such fields aside as unknown, so a successful parse alone
    // proves little.
    EXPECT_TRUE(reflection->GetUnknownFields(message).empty()) << path << " has fields the schema lacks";
    std::vector<const FieldDescriptor*> fields;
    reflection->ListFields(message, &fields);
    for (const FieldDescriptor* field : fields) {
        if (field->cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) continue;
        // Reflection shows a map as a repeated field of entry messages, so this branch also
        // reaches the messages held as map values.
        if (field->is_repeated()) {
            for (int i = 0; i < reflection->FieldSize(message, field); ++i) {
                ExpectNoUnknownFields(reflection->GetRepeatedMessage(message, field, i), path + "." + field->name());
            }
        } else {
            ExpectNoUnknownFields(reflection->GetMessage(message, field), path + "." + field->name());
        }
    }
}

// The schema's reading of a date-time in the client's units.
std::int64_t TicksOf(const wire::DateTime& time) {
    // Conversion goes through the client's own TimeFrom, so what is compared is the value and
    // scale that the schema read, not a second implementation of the arithmetic.
    return savewire::detail::TimeFrom(time.value(), time.scale()).Ticks();
}

// Holds one filled record twice: as the client's object and as the generated message parsed from
// that object's bytes. A failed ASSERT in SetUp keeps the test body from running on a half-read
// message.
class PlayerSaveDataBytesTest : public ::testing::Test {
protected:
    void SetUp() override {
        record_ = FullRecord();
        ASSERT_TRUE(message_.ParseFromString(record_->ToBytes()));
    }

    std::shared_ptr<PlayerSaveData> record_;
    save::PlayerSaveData message_;
};

TEST_F(PlayerSaveDataBytesTest, AFullRecordParsesWithTheSchemaLeavingNothingUnknown) {
    ExpectNoUnknownFields(message_, "PlayerSaveData");
    // Every member was set, so every member of the schema is present.
    std::vector<const FieldDescriptor*> present;
    message_.GetReflection()->ListFields(message_, &present);
    // ListFields returns only the fields that are present, so a member the writer left out lowers
    // the count. This covers the top level alone.
    EXPECT_EQ(static_cast<int>(present.size()), save::PlayerSaveData::descriptor()->field_count());
}

TEST_F(PlayerSaveDataBytesTest, TheSchemaReadsTheMembersTheClientWrote) {
    const PlayerSaveData& r = *record_;
    // The C++ generator lowercases field names for its accessors, hence emailaddress() for
    // EmailAddress.
    EXPECT_EQ(message_.emailaddress(), r.EmailAddress);
    EXPECT_EQ(message_.country(), r.Country);
    EXPECT_EQ(message_.version(), r.Version);
    EXPECT_EQ(message_.lostbydisconnect(), r.LostByDisconnect);
    EXPECT_EQ(message_.nextstarseadifficulty(), r.NextStarSeaDifficulty);

    EXPECT_EQ(std::vector<std::int32_t>(message_.ownedcards().begin(), message_.ownedcards().end()), r.OwnedCards);
    ASSERT_TRUE(r.MysteryShopPurchased.has_value());
    EXPECT_EQ(std::vector<bool>(message_.mysteryshoppurchased().begin(), message_.mysteryshoppurchased().end()),
              *r.MysteryShopPurchased);
    EXPECT_EQ(std::vector<std::string>(message_.deliveredorders().begin(), message_.deliveredorders().end()),
              r.DeliveredOrders);

    EXPECT_EQ(TicksOf(message_.lastvitalityrecovertime()), r.LastVitalityRecoverTime.Ticks());
    EXPECT_EQ(TicksOf(message_.createdat()), r.CreatedAt.Ticks());

    // Sizes are compared first because the loop visits only the client's keys and would miss extra
    // entries in the message. The same pattern follows for the other maps, and each key is looked
    // up with count() before at(), which must not be called for an absent key.
    ASSERT_EQ(message_.purchasedpacks_size(), r.PurchasedPacks.Count());
    for (const auto& pair : r.PurchasedPacks) {
        // The client's key is an enumeration, the schema's a plain int32.
        const auto key = static_cast<std::int32_t>(pair.Key);
        ASSERT_TRUE(message_.purchasedpacks().count(key)) << key;
        EXPECT_EQ(message_.purchasedpacks().at(key), pair.Value);
    }
    ASSERT_EQ(message_.timedheads_size(), r.TimedHeads.Count());
    for (const auto& pair : r.TimedHeads) {
        ASSERT_TRUE(message_.timedheads().count(pair.Key)) << pair.Key;
        EXPECT_EQ(TicksOf(message_.timedheads().at(pair.Key)), pair.Value.Ticks());
    }
    ASSERT_EQ(message_.shopgoodspurchased_size(), r.ShopGoodsPurchased.Count());
    for (const auto& pair : r.ShopGoodsPurchased) {
        ASSERT_TRUE(message_.shopgoodspurchased().count(pair.Key)) << pair.Key;
        // The map value is the holder message, so the list is one step further in, under items().
        const auto& items = message_.shopgoodspurchased().at(pair.Key).items();
        EXPECT_EQ(std::vector<bool>(items.begin(), items.end()), pair.Value);
    }
    ASSERT_EQ(message_.groupmails_size(), r.GroupMails.Count());
    for (const auto& pair : r.GroupMails) {
        ASSERT_TRUE(message_.groupmails().count(pair.Key)) << pair.Key;
        const save::MailRecord& mail = message_.groupmails().at(pair.Key);
        EXPECT_EQ(mail.mailid(), pair.Value->MailId);
        EXPECT_EQ(TicksOf(mail.sendtime()), pair.Value->SendTime.Ticks());
        EXPECT_EQ(mail.isdeleted(), pair.Value->IsDeleted);
    }
    ASSERT_EQ(message_.buffs_size(), r.BUFFS.Count());
    for (const auto& pair : r.BUFFS) {
        ASSERT_TRUE(message_.buffs().count(pair.Key)) << pair.Key;
        EXPECT_EQ(message_.buffs().at(pair.Key).count(), pair.Value->Count);
        EXPECT_EQ(TicksOf(message_.buffs().at(pair.Key).expiretime()), pair.Value->ExpireTime.Ticks());
    }

    // Filler puts two elements in each list, so index 1 exists, and comparing the second element
    // shows that the order was kept. The size check guards the indexing.
    ASSERT_EQ(message_.decklist_size(), static_cast<int>(r.DeckList.size()));
    EXPECT_EQ(message_.decklist(1).name(), r.DeckList[1]->Name);
    EXPECT_EQ(std::vector<std::int32_t>(message_.decklist(1).deck().begin(), message_.decklist(1).deck().end()),
              r.DeckList[1]->Deck);
    ASSERT_EQ(message_.campaignrecords_size(), static_cast<int>(r.CampaignRecords.size()));
    const auto& campaign = message_.campaignrecords(0);
    EXPECT_EQ(campaign.campaignid(), r.CampaignRecords[0]->CampaignId);
    ASSERT_EQ(campaign.stagerecords_size(), static_cast<int>(r.CampaignRecords[0]->StageRecords.size()));
    EXPECT_EQ(campaign.stagerecords(1).stagetype(), r.CampaignRecords[0]->StageRecords[1]->StageType);
    EXPECT_EQ(campaign.stagerecords(1).failures(), r.CampaignRecords[0]->StageRecords[1]->Failures);
}

// The schema's own serialisation (its map order, its choice of what to write) reads back through the
// field lists to the same record, which the client then writes as the same message.
TEST_F(PlayerSaveDataBytesTest, TheSchemasOwnBytesReadBackToTheSameRecord) {
    const auto reread = PlayerSaveData::FromBytes(message_.SerializeAsString());
    ASSERT_NE(reread, nullptr);
    EXPECT_EQ(reread->Version, record_->Version);
    EXPECT_EQ(reread->EmailAddress, record_->EmailAddress);
    // Compares the optionals as a whole, so a list that came back unset would differ from one that
    // is set.
    EXPECT_EQ(reread->StarSeaStageList, record_->StarSeaStageList);
    ASSERT_EQ(reread->CardStatistics.Count(), record_->CardStatistics.Count());
    for (const auto& pair : record_->CardStatistics) {
        std::shared_ptr<CardStatsData> stats;
        ASSERT_TRUE(reread->CardStatistics.TryGetValue(pair.Key, stats)) << pair.Key;
        EXPECT_EQ(stats->KingDamage, pair.Value->KingDamage);
        EXPECT_EQ(stats->BattleCount, pair.Value->BattleCount);
    }

    save::PlayerSaveData again;
    ASSERT_TRUE(again.ParseFromString(reread->ToBytes()));
    // By default the differencer matches map entries by key, so their order in the bytes does not
    // matter. It does tell an unset field from one set to its default, so a change in which
    // members are written would show as well.
    google::protobuf::util::MessageDifferencer differ;
    std::string differences;
    differ.ReportDifferencesToString(&differences);
    EXPECT_TRUE(differ.Compare(message_, again)) << differences;
}

// Members set through the schema alone, zeros over non-zero defaults included, reach the record.
TEST(PlayerSaveDataSchemaTest, MembersSetThroughTheSchemaReachTheRecord) {
    save::PlayerSaveData message;
    // Explicitly set zeros are serialised because the schema tracks presence. If the reader
    // dropped them as empty values, the record would keep its defaults of 3 and 1.
    message.set_version(0);
    message.set_rankbest(0);
    message.set_emailaddress("player@example.org");
    message.add_starseastagelist(-4);
    message.add_blackmarketpurchased(true);
    (*message.mutable_todaytasks())[17].set_claimedrewardstage(2);
    auto& time = (*message.mutable_levelgifts())[5];
    time.set_value(-3);
    time.set_scale(1);
    (*message.mutable_shopgoods())[8].add_items(44);

    const auto record = PlayerSaveData::FromBytes(message.SerializeAsString());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Version, 0);
    EXPECT_EQ(record->RankBest, 0);
    EXPECT_EQ(record->EmailAddress, "player@example.org");
    EXPECT_EQ(record->StarSeaStageList, std::optional<std::vector<std::int32_t>>(std::vector<std::int32_t>{-4}));
    EXPECT_EQ(record->BlackMarketPurchased, std::optional<std::vector<bool>>(std::vector<bool>{true}));
    // Nothing was added to this list, so no byte of it was sent and the member has to stay unset,
    // not become an empty list.
    EXPECT_FALSE(record->MysteryShopCards.has_value());
    std::shared_ptr<TaskSave> task;
    // The schema's key 17 is a bare number. It is cast for the lookup and need not have a name in
    // TaskKind.
    ASSERT_TRUE(record->TodayTasks.TryGetValue(static_cast<TaskKind>(17), task));
    EXPECT_EQ(task->ClaimedRewardStage, 2);
    DateTime gift;
    ASSERT_TRUE(record->LevelGifts.TryGetValue(5, gift));
    // Value -3 with scale 1 means three hours before 1970. This also shows that the sign survives
    // the zig-zag form.
    EXPECT_EQ(gift.Ticks(), DateTime::UnixEpochTicks - 3 * TimeSpan::TicksPerHour);
    std::vector<std::int32_t> goods;
    ASSERT_TRUE(record->ShopGoods.TryGetValue(8, goods));
    EXPECT_EQ(goods, std::vector<std::int32_t>{44});
}

}  // namespace PlayerSaveDataSchema_test
