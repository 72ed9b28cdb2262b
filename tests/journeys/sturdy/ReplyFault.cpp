/*
 * Offers seven ways to spoil a server's reply, each a named function that edits the reply in
 * place. Three set a flag or overwrite text, and the others go through rewrite, which parses the
 * body, changes it and writes it back. The changes are template arguments, so they can be nested
 * and still give plain functions for the table.
 */
#include "ReplyFault.h"

#include <string_view>

#include "GameServer.h"
#include "support/DriveReports.h"

using rapidjson::Value;
using server::OutgoingReply;

namespace {

/// Changes each member of the reply but its status, and leaves out those that become null.
template <void (*change)(Value&)>
void changeMembers(Value& object) {
    // The end is asked for in each round because erasing moves it. EraseMember returns the member
    // that followed, so none is skipped.
    for (auto member = object.MemberBegin(); member < object.MemberEnd();) {
        if (std::string_view(member->name.GetString()) != "status") change(member->value);
        member = member->value.IsNull() ? object.EraseMember(member) : member + 1;
    }
}

/// Keeps the lists and objects, so that the readers go all the way in.
template <void (*change)(Value&)>
void changeLeaves(Value& value) {
    if (value.IsObject()) {
        // Going through changeMembers keeps a "status" at any depth, not just the outer one.
        changeMembers<changeLeaves<change>>(value);
    } else if (value.IsArray()) {
        // Elements are not erased: with remove, [1, 2] becomes [null, null].
        for (Value& element : value.GetArray()) changeLeaves<change>(element);
    } else {
        change(value);
    }
}

template <void (*change)(Value&)>
void rewrite(OutgoingReply& reply) {
    rapidjson::Document body;
    body.Parse(reply.body.c_str());
    // Needs a body that is a JSON object, since it walks the members.
    changeMembers<change>(body);
    rapidjson::StringBuffer text;
    JsonWriter writer(text);
    body.Accept(writer);
    reply.body = text.GetString();
}

void remove(Value& value) {
    value.SetNull();
}

void swapTextAndNumber(Value& value) {
    // Whatever is not a text becomes one, so true turns into "many" just as 5 does.
    value.IsString() ? value.SetInt(-7) : value.SetString("many");
}

void swapShape(Value& value) {
    // A list becomes {}, an object "none" and anything else [].
    value.IsArray() ? value.SetObject() : value.IsObject() ? value.SetString("none") : value.SetArray();
}

}  // namespace

// Garbage keeps the first half of the body, so 100 characters become 50 followed by the broken
// text. The last row changes outer members only, because it has no changeLeaves around it.
const std::array<ReplyFault, 7> kReplyFaults{{
    {"connection drops", [](OutgoingReply& reply) { reply.dropped = true; }},
    {"garbage",
     [](OutgoingReply& reply) { reply.body.replace(reply.body.size() / 2, std::string::npos, "\xff<html>%s"); }},
    {"unknown status", [](OutgoingReply& reply) { reply.body = R"({"status": 9876})"; }},
    {"members missing", rewrite<remove>},
    {"inner members missing", rewrite<changeLeaves<remove>>},
    {"texts and numbers swapped", rewrite<changeLeaves<swapTextAndNumber>>},
    {"lists and objects swapped", rewrite<swapShape>},
}};
