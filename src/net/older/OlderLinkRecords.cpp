/*
 * Holds the record methods that need more than plain fields, and the lookup that gives the codec a
 * message by name. The text methods tolerate missing parts, and the two opening-time methods work
 * in UTC ticks against the current clock. RecalcNextOpenTime moves the stored opening forward, and
 * IsPvpOpen only reads it.
 */
#include "net/older/OlderLinkRecords.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "foundation/FLogger.h"
#include "net/older/OlderCodec.h"
#include "net/proto/OlderLinkRecords.pb.h"

namespace {

// Sums of ticks and minute spans may pass the 64-bit range before they are checked.
__extension__ typedef __int128 OlderRecordsWideTicks;

// A missing time prints as the Unix epoch and one that cannot be converted as "?", so printing a
// notice does not fail on its date.
std::string OlderTimeText(const std::shared_ptr<OlderTime>& time) {
    try {
        return (time ? time->ToDateTime() : DateTime::UnixEpoch()).ToString();
    } catch (const std::exception&) {
        return "?";
    }
}

}  // namespace

namespace VornNet::codecdetail {

std::unique_ptr<google::protobuf::Message> NewMessage(const char* protoName) {
    // Referenced so that the generated records are linked in and registered with the pool.
    static const google::protobuf::Descriptor* anchor = olderlink::Notice::descriptor();
    (void)anchor;
    const google::protobuf::Descriptor* descriptor =
        google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName(protoName);
    if (descriptor == nullptr) throw OlderCodecError(std::string("no message type ") + protoName);
    // The factory keeps the prototype; New() makes a separate message that the caller owns.
    const google::protobuf::Message* prototype =
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(descriptor);
    if (prototype == nullptr) throw OlderCodecError(std::string("no prototype for ") + protoName);
    return std::unique_ptr<google::protobuf::Message>(prototype->New());
}

}  // namespace VornNet::codecdetail

std::string VornNet::IPaddress::ToString() const {
    // A region without a name here is printed as its number.
    const char* region = Region == ServerRegion::China ? "China" : Region == ServerRegion::US ? "US" : nullptr;
    return (region ? std::string(region) : std::to_string(static_cast<std::int32_t>(Region))) + "  " + address +
           " :" + std::to_string(port);
}

std::string Notice::ToString() const { return "[" + OlderTimeText(PublishTime) + "]" + ChineseTitle; }

std::string GSLocal::ToString() const {
    return "[" + std::to_string(UniqueId) + "]  " + (address ? address->ToString() : std::string());
}

// Moves the opening forward by whole periods until its end is no longer past. With 30 minutes
// open, 90 between and a last opening at 10:00, a call at 15:00 finds the end at 10:30, a deficit
// of 270 minutes and a period of 120. That rounds up to 3 periods, so the opening becomes 16:00.
void MsgPvpOpenTime::RecalcNextOpenTime() {
    if (!LastOpenUtc) return;
    DateTime last;
    try {
        last = LastOpenUtc->ToDateTime();
    } catch (const std::exception& e) {
        FLogger::LogWarning(std::string("MsgPvpOpenTime.RecalcNextOpenTime: ") + e.what());
        return;
    }
    const std::int64_t now = DateTime::UtcNow().Ticks();
    const std::int64_t open = TimeSpan::FromMinutes(OpenMinutes).Ticks();
    // Each period converted once, as each addition of the stepwise walk would convert it.
    const std::int64_t period = TimeSpan::FromMinutes(OpenMinutes + IntervalMinutes).Ticks();
    const OlderRecordsWideTicks end = static_cast<OlderRecordsWideTicks>(last.Ticks()) + open;
    if (end >= now) return;
    // Checked before the division below, which a period of zero would break.
    if (period <= 0) {
        FLogger::LogWarning("MsgPvpOpenTime.RecalcNextOpenTime: the period is not positive; nothing advances");
        return;
    }
    // The whole number of periods after which the opening's end is no longer before now.
    const OlderRecordsWideTicks deficit = static_cast<OlderRecordsWideTicks>(now) - end;
    const OlderRecordsWideTicks k = (deficit + period - 1) / period;
    const OlderRecordsWideTicks moved = static_cast<OlderRecordsWideTicks>(last.Ticks()) + k * period;
    // Tested in the wide type, before the value is narrowed to 64 bits.
    if (moved > DateTime::MaxTicks) {
        FLogger::LogWarning("MsgPvpOpenTime.RecalcNextOpenTime: the next opening lies past the last date");
        return;
    }
    LastOpenUtc = OlderTime::FromDateTime(DateTime(static_cast<std::int64_t>(moved), DateTimeKind::Utc));
}

bool MsgPvpOpenTime::IsPvpOpen() const {
    if (!LastOpenUtc) return false;
    try {
        const std::int64_t last = LastOpenUtc->ToDateTime().Ticks();
        const std::int64_t now = DateTime::UtcNow().Ticks();
        const std::int64_t open = TimeSpan::FromMinutes(OpenMinutes).Ticks();
        // Both ends are exclusive: an opening at 10:00 for 30 minutes is closed at exactly 10:00
        // and at exactly 10:30. The sum is widened first so that it cannot overflow.
        return last < now && static_cast<OlderRecordsWideTicks>(last) + open > now;
    } catch (const std::exception&) {
        return false;
    }
}
