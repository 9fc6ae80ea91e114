/*
 * Exposes the local store to the page as named commands. Each handler reads its arguments, calls
 * one store method and converts the Result to JSON through answer. addOnLane wraps the handler in
 * a job for the store lane, so the store is touched there and not where the command arrives. The
 * handlers capture nothing, which lets them convert to the plain StoreHandler pointer.
 */
#include "host/core/store_commands.h"

#include <boost/json/array.hpp>

#include "host/core/arguments.h"

namespace rimbawan::host {
namespace json = boost::json;
namespace {

// toJson runs only on success and gets a mutable reference, so it may move out of the value.
// Callers that pass a lambda must name T, because a lambda doesn't convert to a function pointer
// during template deduction; with nothing, T is deduced.
template <class T>
CommandResult answer(Result<T> result, json::value (*toJson)(T&)) {
  if (!result.ok()) return CommandResult::failure(result.error());
  return CommandResult::success(toJson(result.value()));
}

json::value nothing(Done&) { return nullptr; }

using StoreHandler = CommandResult (*)(LocalStore& store, const json::object& args);

// The command runs on the store's lane, in the order the page sent it among the other store
// commands.
void addOnLane(CommandTable& table, StoreLane& lane, std::string name, StoreHandler handler) {
  // The lane is captured by reference, while the handler is a plain pointer and is copied.
  table.addDeferred(std::move(name), [&lane, handler](json::object args,
                                                      CommandTable::Reply reply) {
    // The arguments move into the job because it runs later, after this call has returned.
    lane.post([handler, args = std::move(args)](LocalStore& store) { return handler(store, args); },
              std::move(reply));
  });
}

}  // namespace

void addStoreCommands(CommandTable& table, StoreLane& lane) {
  addOnLane(table, lane, "lokal_baca", [](LocalStore& store, const json::object& args) {
    Arguments a("lokal_baca", args);
    auto kunci = a.text("kunci");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer<std::optional<std::string>>(store.read(*kunci), [](auto& nilai) {
      // A key that isn't stored answers null, while a stored empty text answers an empty string.
      return nilai ? json::value(*nilai) : json::value(nullptr);
    });
  });
  addOnLane(table, lane, "lokal_tulis", [](LocalStore& store, const json::object& args) {
    Arguments a("lokal_tulis", args);
    auto kunci = a.text("kunci");
    auto nilai = a.text("nilai");
    // One check covers both arguments, and it must come before either is dereferenced.
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer(store.write(*kunci, *nilai), nothing);
  });
  addOnLane(table, lane, "lokal_hapus", [](LocalStore& store, const json::object& args) {
    Arguments a("lokal_hapus", args);
    auto kunci = a.text("kunci");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer(store.remove(*kunci), nothing);
  });
  addOnLane(table, lane, "antrean_tambah", [](LocalStore& store, const json::object& args) {
    Arguments a("antrean_tambah", args);
    auto akun = a.text("akun");
    auto isi = a.text("isi");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer<std::int64_t>(store.queueAdd(*akun, *isi),
                                [](auto& no) { return json::value(no); });
  });
  addOnLane(table, lane, "antrean_daftar", [](LocalStore& store, const json::object& args) {
    Arguments a("antrean_daftar", args);
    auto akun = a.text("akun");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer<std::vector<QueueEntry>>(store.queueList(*akun), [](auto& entries) {
      json::array list;
      list.reserve(entries.size());
      for (auto& e : entries) {
        json::object o;
        o["no"] = e.no;
        // Moving is fine here, as the entries belong to this result and are dropped after the
        // conversion.
        o["isi"] = std::move(e.isi);
        o["dibuat"] = e.dibuat;
        // The field is present even without an error, as null, so each entry has the same four
        // fields.
        o["galat"] = e.galat ? json::value(*e.galat) : json::value(nullptr);
        list.emplace_back(std::move(o));
      }
      return json::value(std::move(list));
    });
  });
  addOnLane(table, lane, "antrean_selesai", [](LocalStore& store, const json::object& args) {
    Arguments a("antrean_selesai", args);
    auto no = a.integer("no");
    if (!a.ok()) return CommandResult::failure(a.error());
    // Answers null whether or not an entry had this number, as queueDone doesn't report a miss.
    return answer(store.queueDone(*no), nothing);
  });
  addOnLane(table, lane, "antrean_gagal", [](LocalStore& store, const json::object& args) {
    Arguments a("antrean_gagal", args);
    auto no = a.integer("no");
    auto galat = a.text("galat");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer(store.queueFail(*no, *galat), nothing);
  });
}

}  // namespace rimbawan::host
