// The realtime endpoint (/realtime/v1/websocket): Phoenix channels over WebSocket with
// postgres_changes subscriptions and broadcast. Every change event is checked against each
// subscriber's own read rights in the database before it is sent; anonymous callers may only use
// the camera link's broadcast channels ("kamera-" followed by 32 hex digits).
#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "api_claims.h"
#include "http.h"
#include "pg.h"
#include "realtime/change_filter.h"
#include "realtime/change_stream.h"
#include "realtime/phoenix_message.h"

namespace rimbawan::realtime {

class Session;

struct Binding {
  long long id = 0;
  std::string event;  // *, INSERT, UPDATE or DELETE
  std::string schema;
  std::string table;  // empty or "*" for every table of the schema
  std::optional<ChangeFilter> filter;
};

struct Channel {
  std::string topic;
  std::optional<std::string> joinRef;
  Caller caller;
  std::string callerKey;  // role and claims as text: channels with equal keys have equal rights
  bool ack = false;
  bool self = false;
  std::vector<Binding> bindings;
};

class RealtimeService {
 public:
  // `replicationConninfo` reads the change stream (a role allowed to replicate);
  // `checkConninfo` evaluates subscribers' rights (the API login role).
  RealtimeService(const std::string& replicationConninfo, std::string checkConninfo,
                  std::string jwtSecret);
  ~RealtimeService();
  // Ends the change stream; called before the connections are torn down.
  void stopChanges();

  // Takes over a connection whose request asked for a WebSocket upgrade.
  void accept(boost::asio::ip::tcp::socket socket, Request req);
  // POST /realtime/v1/api/broadcast (a batch of messages) and
  // /realtime/v1/api/broadcast/<topic>/events/<event>: broadcast without a socket, under the
  // same rules as over one.
  Response broadcastOverHttp(const Request& req);

  // Used by sessions.
  const std::string& jwtSecret() const { return jwtSecret_; }
  void add(const std::shared_ptr<Session>& session);
  void remove(const Session* session);
  // Joined channels of every session live here, under one lock the change fan-out shares.
  void setChannel(const Session* session, Channel channel);
  void dropChannel(const Session* session, const std::string& topic);
  std::optional<Channel> channel(const Session* session, const std::string& topic);
  void replaceCaller(const Session* session, const std::string& topic, Caller caller);
  void broadcast(const Session* sender, const std::string& topic, const PhoenixMessage& message);

 private:
  struct Entry {
    std::weak_ptr<Session> session;
    std::map<std::string, Channel> channels;
  };
  void deliver(const Change& change);
  void reportGap();

  std::string checkConninfo_;
  std::string jwtSecret_;
  std::mutex mutex_;
  std::map<const Session*, Entry> sessions_;
  // Rights of one slice of an event's distinct callers, on connection `slot`; null on failure.
  boost::json::value check(size_t slot, const Relation& rel,
                           const std::optional<std::string>& record,
                           const std::optional<std::string>& old, const boost::json::array& subs);

  std::vector<std::optional<PgConnection>> checkers_;  // used only while delivering an event
  std::unique_ptr<ChangeStream> stream_;
};

}  // namespace rimbawan::realtime
