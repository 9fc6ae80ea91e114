#include "host/core/store_commands.h"

#include <boost/json/array.hpp>

#include "host/core/arguments.h"

namespace rimbawan::host {
namespace json = boost::json;
namespace {

template <class T>
CommandResult answer(Result<T> result, json::value (*toJson)(T&)) {
  if (!result.ok()) return CommandResult::failure(result.error());
  return CommandResult::success(toJson(result.value()));
}

json::value nothing(Done&) { return nullptr; }

}  // namespace

void addStoreCommands(CommandTable& table, LocalStore& store) {
  table.add("lokal_baca", [&store](const json::object& args) {
    Arguments a("lokal_baca", args);
    auto kunci = a.text("kunci");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer<std::optional<std::string>>(store.read(*kunci), [](auto& nilai) {
      return nilai ? json::value(*nilai) : json::value(nullptr);
    });
  });
  table.add("lokal_tulis", [&store](const json::object& args) {
    Arguments a("lokal_tulis", args);
    auto kunci = a.text("kunci");
    auto nilai = a.text("nilai");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer(store.write(*kunci, *nilai), nothing);
  });
  table.add("lokal_hapus", [&store](const json::object& args) {
    Arguments a("lokal_hapus", args);
    auto kunci = a.text("kunci");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer(store.remove(*kunci), nothing);
  });
  table.add("antrean_tambah", [&store](const json::object& args) {
    Arguments a("antrean_tambah", args);
    auto akun = a.text("akun");
    auto isi = a.text("isi");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer<std::int64_t>(store.queueAdd(*akun, *isi),
                                [](auto& no) { return json::value(no); });
  });
  table.add("antrean_daftar", [&store](const json::object& args) {
    Arguments a("antrean_daftar", args);
    auto akun = a.text("akun");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer<std::vector<QueueEntry>>(store.queueList(*akun), [](auto& entries) {
      json::array list;
      list.reserve(entries.size());
      for (auto& e : entries) {
        json::object o;
        o["no"] = e.no;
        o["isi"] = std::move(e.isi);
        o["dibuat"] = e.dibuat;
        o["galat"] = e.galat ? json::value(*e.galat) : json::value(nullptr);
        list.emplace_back(std::move(o));
      }
      return json::value(std::move(list));
    });
  });
  table.add("antrean_selesai", [&store](const json::object& args) {
    Arguments a("antrean_selesai", args);
    auto no = a.integer("no");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer(store.queueDone(*no), nothing);
  });
  table.add("antrean_gagal", [&store](const json::object& args) {
    Arguments a("antrean_gagal", args);
    auto no = a.integer("no");
    auto galat = a.text("galat");
    if (!a.ok()) return CommandResult::failure(a.error());
    return answer(store.queueFail(*no, *galat), nothing);
  });
}

}  // namespace rimbawan::host
