/*
 * Keeps the registry of live sessions with their channels, and sends them user broadcasts and
 * database changes. Upgrade requests become sessions once their token is accepted, and sessions
 * then register channels here. Committed changes arrive from the change stream, are matched
 * against channel bindings, checked for each distinct caller by the database, and sent only to
 * callers who may see the row. The registry is guarded by mutex_, and methods copy what they need
 * under it and send after releasing it. The checker connections have no lock: each slot is used by
 * one thread at a time.
 */
#include "realtime/realtime_service.h"

#include <algorithm>
#include <boost/beast/http/write.hpp>
#include <future>
#include <iostream>
#include <set>
#include <thread>

#include "realtime/session.h"

namespace rimbawan::realtime {

namespace json = boost::json;

namespace {

// Connections that check rights in parallel: half the cores, at most eight.
size_t checkerCount() { return std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, 8); }
// Below this many distinct callers per slice, another connection costs more than it saves.
constexpr size_t kSliceMin = 16;

// Column name → text for the columns a tuple carries; unchanged large values are left out.
RowText rowText(const Relation& rel, const Tuple& tuple, bool keysOnly) {
  // Cells pair with columns by position, and the loop stops at the end of the shorter list.
  RowText row;
  for (size_t i = 0; i < tuple.size() && i < rel.columns.size(); ++i) {
    const Cell& cell = tuple[i];
    if (cell.kind == Cell::Kind::Unchanged) continue;
    // In a key-only old row the other columns arrive as nulls that say nothing about their real
    // values, so they are left out rather than reported as null.
    if (keysOnly && !rel.columns[i].key) continue;
    row[rel.columns[i].name] =
        cell.kind == Cell::Kind::Text ? std::optional<std::string>(cell.text) : std::nullopt;
  }
  return row;
}

// Values stay text whatever the column's type: an integer 5 becomes the string "5".
json::value rowJson(const RowText& row) {
  json::object o;
  for (const auto& [k, v] : row) o[k] = v ? json::value(*v) : json::value(nullptr);
  return o;
}

// Works on a copy, because the same result is cut down differently for callers with different
// hidden columns. Anything but an object gives an empty object.
json::object without(const json::value& v, const std::set<std::string>& hidden) {
  json::object o = v.is_object() ? v.as_object() : json::object();
  for (const auto& h : hidden) o.erase(h);
  return o;
}

// Answers in ordinary HTTP, since no WebSocket exists yet. Write and shutdown errors are dropped
// because the connection is being given up anyway.
void refuseUpgrade(boost::asio::ip::tcp::socket& socket, const Request& req, http::status status,
                   const std::string& message) {
  Response r = jsonResponse(status, {{"message", message}});
  r.version(req.msg.version());
  r.keep_alive(false);
  boost::system::error_code ec;
  http::write(socket, r, ec);
  socket.shutdown(boost::asio::ip::tcp::socket::shutdown_both, ec);
}

}  // namespace

RealtimeService::RealtimeService(const std::string& replicationConninfo, std::string checkConninfo,
                                 std::string jwtSecret)
    : checkConninfo_(std::move(checkConninfo)), jwtSecret_(std::move(jwtSecret)) {
  // There is at least one slot, even where the core count is unknown and reported as 0. Only the
  // first connection is opened here; check opens the others when first used.
  checkers_.resize(checkerCount());
  checkers_[0].emplace(checkConninfo_);
  // Started last, because changes can be delivered on the stream's thread before this constructor
  // returns, and deliver needs the checkers in place.
  stream_ = std::make_unique<ChangeStream>(
      replicationConninfo, [this](Change c) { deliver(c); }, [this] { reportGap(); });
}

RealtimeService::~RealtimeService() { stopChanges(); }

// The stream's callbacks hold this object's address, so the stream has to go before the members
// they use.
void RealtimeService::stopChanges() { stream_.reset(); }

// Settings come from the query string, and an apikey given there replaces the x-api-key header.
// Both the version and the token are checked before a session is made.
void RealtimeService::accept(boost::asio::ip::tcp::socket socket, Request req) {
  std::string apikey = req.header("x-api-key");
  std::string vsn = "1.0.0";
  size_t start = 0;
  while (start < req.query.size()) {
    size_t amp = req.query.find('&', start);
    std::string_view pair = std::string_view(req.query).substr(
        start, amp == std::string::npos ? std::string::npos : amp - start);
    size_t eq = pair.find('=');
    std::string key, value;
    // Pairs without an equals sign or with a bad escape are skipped. In "apikey=abc&vsn=2.0.0" the
    // first pair ends at index 10 and the next starts at 11.
    if (eq != std::string_view::npos && percentDecode(pair.substr(0, eq), key, true) &&
        percentDecode(pair.substr(eq + 1), value, true)) {
      if (key == "apikey") apikey = value;
      if (key == "vsn") vsn = value;
    }
    if (amp == std::string::npos) break;
    start = amp + 1;
  }
  if (vsn != "1.0.0" && vsn != "2.0.0") {
    return refuseUpgrade(socket, req, http::status::bad_request, "Unsupported vsn: " + vsn);
  }
  auto caller = callerFromToken(apikey, jwtSecret_);
  if (auto* failure = std::get_if<JwtFailure>(&caller)) {
    return refuseUpgrade(socket, req, http::status::forbidden, failure->message);
  }
  auto session = std::make_shared<Session>(*this, std::move(socket),
                                           vsn == "2.0.0" ? Serializer::V2 : Serializer::V1,
                                           std::get<Caller>(std::move(caller)));
  session->start(std::move(req));
}

// Takes either a list of messages in the body, or one message whose topic and event are in the
// path and whose payload is the whole body. Everything is validated before anything is sent.
Response RealtimeService::broadcastOverHttp(const Request& req) {
  auto fail = [](http::status status, const std::string& message) {
    return jsonResponse(status, {{"message", message}});
  };
  if (req.method() != http::verb::post)
    return fail(http::status::method_not_allowed, "Method not allowed");
  auto caller =
      callerFromToken(requestToken(req.header("Authorization"), req.header("apikey")), jwtSecret_);
  if (auto* failure = std::get_if<JwtFailure>(&caller)) {
    return fail(http::status::unauthorized, failure->message);
  }
  const std::string role = std::get<Caller>(caller).role;
  boost::system::error_code ec;
  json::value body = json::parse(req.msg.body(), ec);
  if (ec) return fail(http::status::bad_request, "body must be JSON");
  // (topic without the "realtime:" prefix, event, payload)
  std::vector<std::tuple<std::string, std::string, json::value>> messages;
  constexpr std::string_view kBase = "/realtime/v1/api/broadcast";
  // The path must begin with kBase; the caller has to ensure that.
  std::string_view rest = std::string_view(req.path).substr(kBase.size());
  if (rest.empty()) {
    const json::value* list = body.is_object() ? body.as_object().if_contains("messages") : nullptr;
    if (!list || !list->is_array())
      return fail(http::status::bad_request, "messages must be a list");
    for (const json::value& m : list->as_array()) {
      const json::object* o = m.if_object();
      if (!o || !o->contains("topic") || !o->at("topic").is_string() || !o->contains("event") ||
          !o->at("event").is_string()) {
        return fail(http::status::bad_request, "each message needs a topic and an event");
      }
      // Only a literal true is refused; a false or absent flag means an ordinary channel.
      if (const json::value* p = o->if_contains("private"); p && p->is_bool() && p->as_bool()) {
        return fail(http::status::forbidden, "private channels are not supported");
      }
      const json::value* payload = o->if_contains("payload");
      messages.emplace_back(std::string(o->at("topic").as_string()),
                            std::string(o->at("event").as_string()),
                            payload ? *payload : json::value(json::object()));
    }
  } else {
    size_t events = rest.find("/events/");
    // An index below 2 means an empty topic. For "/a/events/ping" the index is 2, so the topic is
    // the one character after the slash and the event starts at 10.
    if (rest.front() != '/' || events == std::string_view::npos || events < 2) {
      return fail(http::status::not_found, "Not found");
    }
    messages.emplace_back(std::string(rest.substr(1, events - 1)),
                          std::string(rest.substr(events + 8)), body);
  }
  // A separate pass before sending, so that one forbidden topic refuses the whole request instead
  // of leaving it half sent.
  for (const auto& [topic, event, payload] : messages) {
    if (role == "anon" && !cameraTopic("realtime:" + topic)) {
      return fail(http::status::forbidden, "sign in to broadcast on this channel");
    }
  }
  for (const auto& [topic, event, payload] : messages) {
    PhoenixMessage m{std::nullopt,
                     std::nullopt,
                     "realtime:" + topic,
                     "broadcast",
                     json::object{{"type", "broadcast"}, {"event", event}, {"payload", payload}},
                     std::nullopt};
    // No sender is given, so no session is left out.
    broadcast(nullptr, m.topic, m);
  }
  return textResponse(http::status::accepted, "", "text/plain");
}

void RealtimeService::add(const std::shared_ptr<Session>& session) {
  std::lock_guard lock(mutex_);
  // The entry does not keep the session alive, which is why users of the registry lock the pointer
  // and skip sessions that are gone.
  sessions_[session.get()] = Entry{session, {}};
}

void RealtimeService::remove(const Session* session) {
  std::lock_guard lock(mutex_);
  sessions_.erase(session);
}

void RealtimeService::setChannel(const Session* session, Channel channel) {
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(session);
  // A session already removed must not come back through a late join.
  if (it == sessions_.end()) return;
  std::string topic = channel.topic;
  // Channels with equal keys share one rights check in deliver, so the key covers the role and all
  // the claims.
  channel.callerKey = channel.caller.role + json::serialize(channel.caller.claims);
  it->second.channels[topic] = std::move(channel);
}

void RealtimeService::dropChannel(const Session* session, const std::string& topic) {
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(session);
  if (it != sessions_.end()) it->second.channels.erase(topic);
}

// Returns a copy, which stays valid after the lock is released but does not follow later changes.
std::optional<Channel> RealtimeService::channel(const Session* session, const std::string& topic) {
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(session);
  if (it == sessions_.end()) return std::nullopt;
  auto c = it->second.channels.find(topic);
  if (c == it->second.channels.end()) return std::nullopt;
  return c->second;
}

void RealtimeService::replaceCaller(const Session* session, const std::string& topic,
                                    Caller caller) {
  std::lock_guard lock(mutex_);
  auto it = sessions_.find(session);
  if (it == sessions_.end()) return;
  auto c = it->second.channels.find(topic);
  if (c == it->second.channels.end()) return;
  // Must change together with the caller, or deliver would check this channel with another
  // caller's rights. It is built first because the next line moves the caller away.
  c->second.callerKey = caller.role + json::serialize(caller.claims);
  c->second.caller = std::move(caller);
}

// Picks the recipients under the lock, then sends without it. The shared pointers in targets keep
// the sessions alive until the sends are done.
void RealtimeService::broadcast(const Session* sender, const std::string& topic,
                                const PhoenixMessage& message) {
  std::vector<std::shared_ptr<Session>> targets;
  {
    std::lock_guard lock(mutex_);
    for (auto& [key, entry] : sessions_) {
      if (key == sender || !entry.channels.count(topic)) continue;
      if (auto s = entry.session.lock()) targets.push_back(std::move(s));
    }
  }
  // Refs are left empty because recipients did not ask for this message.
  PhoenixMessage out{std::nullopt, std::nullopt, topic, "broadcast", message.payload, std::nullopt};
  std::string userEvent;
  if (message.payload.is_object()) {
    if (const json::value* e = message.payload.as_object().if_contains("event");
        e && e->is_string()) {
      userEvent = std::string(e->as_string());
    }
  }
  for (const auto& s : targets) {
    if (!message.binaryPayload) {
      s->send(out);
    } else if (s->serializer() == Serializer::V2) {
      // Raw bytes have no JSON form, so only clients of the binary serializer can get them.
      s->sendBinary(encodeBinaryBroadcast(topic, userEvent, *message.binaryPayload));
    }
  }
}

void RealtimeService::reportGap() {
  // Changes made while the stream was down are unknown: every change subscription is told to
  // join again, which is when clients reload.
  std::vector<std::pair<std::shared_ptr<Session>, Channel>> affected;
  {
    std::lock_guard lock(mutex_);
    for (auto& [key, entry] : sessions_) {
      auto s = entry.session.lock();
      if (!s) continue;
      for (auto& [topic, channel] : entry.channels) {
        if (!channel.bindings.empty()) affected.emplace_back(s, channel);
      }
    }
  }
  // The join ref fills both ref fields, tying the error to the join that opened the channel.
  for (auto& [s, channel] : affected) {
    s->send(PhoenixMessage{channel.joinRef, channel.joinRef, channel.topic, "phx_error",
                           json::object(), std::nullopt});
  }
}

// Asks the database which of the given callers may see the row. A failed attempt drops the
// connection, and the second one starts on a new one. The result is null if both fail, which
// deliver takes as a refusal. Exceptions derived from std::exception do not leave this method.
json::value RealtimeService::check(size_t slot, const Relation& rel,
                                   const std::optional<std::string>& record,
                                   const std::optional<std::string>& old, const json::array& subs) {
  std::optional<PgConnection>& db = checkers_[slot];
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      if (!db || !db->ok()) db.emplace(checkConninfo_);
      PgResult r = db->exec(
          "select realtime.check_change($1::oid::regclass, $2::jsonb, $3::jsonb, $4::jsonb)",
          {std::to_string(rel.oid), record, old, json::serialize(subs)});
      return json::parse(r.get(0, 0));
    } catch (const std::exception& e) {
      std::cerr << "rimbawan-backend: realtime: " << rel.schema << "." << rel.table << ": "
                << e.what() << std::endl;
      db.reset();
    }
  }
  return nullptr;
}

// Matches the change to bindings, groups the matching channels by caller, has the database check
// each caller once, and queues one frame per channel that may see the row. It waits for the checks
// before returning.
void RealtimeService::deliver(const Change& change) {
  const Relation& rel = *change.relation;
  std::optional<RowText> record, old;
  if (change.newTuple) record = rowText(rel, *change.newTuple, false);
  if (change.oldTuple) {
    old = rowText(rel, *change.oldTuple, !change.oldIsFull);
  } else if (change.type == "UPDATE") {
    // The key did not change, so the new row carries the old key.
    old = rowText(rel, *change.newTuple, true);
  }
  // Filters look at the new row, except for a delete, where only the old one exists, possibly just
  // its key columns.
  const RowText& matched = change.type == "DELETE" ? *old : *record;

  struct Candidate {
    std::shared_ptr<Session> session;
    std::string topic;
    std::vector<long long> ids;
    size_t caller;  // index into the distinct callers
  };
  std::vector<Candidate> candidates;
  std::vector<std::pair<std::shared_ptr<Session>, std::string>> expired;
  std::map<std::string, size_t> callerIndex;
  json::array subs;
  long long now = nowSeconds();
  {
    std::lock_guard lock(mutex_);
    for (auto& [key, entry] : sessions_) {
      auto s = entry.session.lock();
      if (!s) continue;
      for (auto& [topic, channel] : entry.channels) {
        std::vector<long long> ids;
        for (const Binding& b : channel.bindings) {
          if (b.schema != rel.schema && b.schema != "*") continue;
          if (b.table != rel.table && b.table != "*" && !b.table.empty()) continue;
          if (b.event != "*" && b.event != change.type) continue;
          if (b.filter && !b.filter->matches(matched)) continue;
          ids.push_back(b.id);
        }
        if (ids.empty()) continue;
        long long exp = channel.caller.expires();
        // An expiry of 0 means none is set. Expired channels are found only when a change matches
        // them, and are collected here to be closed after the lock is released.
        if (exp != 0 && exp < now) {
          expired.emplace_back(s, topic);
          continue;
        }
        // The index offered is the position the next entry in subs will take, so the two stay in
        // step. Callers A, B, A get 0, 1, 0, and subs holds two entries.
        auto [it, inserted] = callerIndex.emplace(channel.callerKey, subs.size());
        if (inserted) {
          subs.push_back(
              json::object{{"role", channel.caller.role}, {"claims", channel.caller.claims}});
        }
        candidates.push_back({s, topic, std::move(ids), it->second});
      }
    }
  }
  for (auto& [s, topic] : expired) s->closeChannel(topic, "Token has expired");
  if (candidates.empty()) return;

  // Large audiences are checked in slices on several connections at once; the event waits for
  // all of them, so every subscriber still gets events in commit order.
  std::optional<std::string> recordText, oldText;
  if (record) recordText = json::serialize(rowJson(*record));
  if (old) oldText = json::serialize(rowJson(*old));
  // A candidate implies at least one caller, so slices is never 0 and the division below is sound.
  // With 40 callers and three or more checkers there are 3 slices.
  size_t slices = std::min(checkers_.size(), (subs.size() + kSliceMin - 1) / kSliceMin);
  // Rounded up so that the slices cover everyone: 40 callers in 3 slices make 14, 14 and 12. The
  // last bound would be 42, hence the clamping to the size of subs.
  size_t per = (subs.size() + slices - 1) / slices;
  std::vector<std::future<json::value>> pending;
  for (size_t k = 1; k < slices; ++k) {
    json::array part(subs.begin() + static_cast<long>(std::min(subs.size(), k * per)),
                     subs.begin() + static_cast<long>(std::min(subs.size(), (k + 1) * per)));
    // The task refers to locals of this call. That holds even if an exception is thrown, since a
    // future from std::async waits for its task when destroyed, and pending is destroyed before
    // those locals.
    pending.push_back(std::async(std::launch::async,
                                 [this, k, &rel, &recordText, &oldText, part = std::move(part)] {
                                   return check(k, rel, recordText, oldText, part);
                                 }));
  }
  // Slot 0 runs on this thread, while the other slices use slots 1 and up, so no two tasks share a
  // connection.
  json::value first = check(
      0, rel, recordText, oldText,
      json::array(subs.begin(), subs.begin() + static_cast<long>(std::min(subs.size(), per))));
  std::vector<json::value> results{std::move(first)};
  for (auto& f : pending) results.push_back(f.get());
  // Nobody gets an event whose rights could not be checked.
  for (const auto& r : results) {
    if (!r.is_object()) return;
  }
  // Every slice was given the same row, so the columns and records are read from the first result
  // alone.
  const json::object& result = results[0].as_object();
  std::map<size_t, std::set<std::string>> visible;
  for (size_t k = 0; k < results.size(); ++k) {
    for (const json::value& v : results[k].at("visible").as_array()) {
      std::set<std::string> hidden;
      for (const json::value& h : v.at("hidden").as_array()) hidden.emplace(h.as_string());
      // Positions in a result count from the start of its slice. With 14 per slice, caller 3 of
      // slice 2 is caller 31 overall, the index stored in the candidates.
      visible[k * per + static_cast<size_t>(v.at("i").to_number<long long>())] = std::move(hidden);
    }
  }
  std::string timestamp = commitTimestamp(change.commitMicros);
  // The event's data, serialised once per set of hidden columns (nearly always just one).
  std::map<std::set<std::string>, std::string> dataText;
  // The reference stays valid while more entries are added, because std::map does not move its
  // elements.
  auto dataFor = [&](const std::set<std::string>& hidden) -> const std::string& {
    auto [it, inserted] = dataText.emplace(hidden, std::string());
    if (!inserted) return it->second;
    json::array columns;
    for (const json::value& col : result.at("columns").as_array()) {
      if (!hidden.count(std::string(col.at("name").as_string()))) columns.push_back(col);
    }
    json::object data{{"schema", rel.schema},          {"table", rel.table},
                      {"commit_timestamp", timestamp}, {"type", change.type},
                      {"columns", std::move(columns)}, {"errors", nullptr}};
    // An insert carries only record, a delete only old_record and an update both, each without the
    // columns hidden from this group.
    if (change.type != "DELETE") data["record"] = without(result.at("record"), hidden);
    if (change.type != "INSERT") data["old_record"] = without(result.at("old_record"), hidden);
    it->second = json::serialize(data);
    return it->second;
  };
  std::vector<std::pair<std::shared_ptr<Session>, std::string>> frames;
  for (const Candidate& c : candidates) {
    // Callers missing from the result may not see the row, and their channels get nothing.
    auto v = visible.find(c.caller);
    if (v == visible.end()) continue;
    json::array ids;
    for (long long id : c.ids) ids.push_back(id);
    // Joined as text so that the shared data is not serialised again; only the ids differ between
    // channels with the same hidden columns.
    std::string payload =
        "{\"ids\":" + json::serialize(ids) + ",\"data\":" + dataFor(v->second) + "}";
    frames.emplace_back(c.session,
                        encodePush(c.topic, "postgres_changes", payload, c.session->serializer()));
  }
  // The executor is taken from the first frame, so there must be one.
  if (frames.empty()) return;
  // Queued from one I/O thread in one go: far fewer thread wake-ups than one post per session.
  auto executor = frames.front().first->ioExecutor();
  boost::asio::post(executor, [frames = std::move(frames)]() mutable {
    for (auto& [session, frame] : frames) session->sendText(std::move(frame));
  });
}

}  // namespace rimbawan::realtime
