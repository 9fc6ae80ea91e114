#include "auth/mailer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <boost/json.hpp>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace rimbawan::auth {

namespace json = boost::json;

Mailer::Mailer(std::filesystem::path outbox, std::optional<std::string> smtpUrl, std::string from)
    : outbox_(std::move(outbox)), smtpUrl_(std::move(smtpUrl)), from_(std::move(from)) {
  std::filesystem::create_directories(outbox_);
  std::filesystem::permissions(outbox_, std::filesystem::perms::owner_all);
}

void Mailer::send(const Mail& mail) {
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch())
                .count();
  std::string name =
      std::to_string(ms) + "-" + std::to_string(sequence_++) + "-" + mail.type + ".json";
  std::string body = json::serialize(json::object{{"to", mail.to},
                                                  {"type", mail.type},
                                                  {"subject", mail.subject},
                                                  {"text", mail.text},
                                                  {"link", mail.link},
                                                  {"code", mail.code},
                                                  {"token_hash", mail.tokenHash},
                                                  {"redirect_to", mail.redirectTo}});
  auto path = outbox_ / name;
  // Written beside the outbox and moved in whole, so a reader of the outbox never sees half a mail.
  auto draft = outbox_.parent_path() / ("." + outbox_.filename().string() + "-" + name);
  int fd = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) throw std::runtime_error("outbox not writable: " + draft.string());
  bool ok = write(fd, body.data(), body.size()) == static_cast<ssize_t>(body.size());
  close(fd);
  if (!ok || std::rename(draft.c_str(), path.c_str()) != 0) {
    std::remove(draft.c_str());
    throw std::runtime_error("outbox write failed: " + path.string());
  }
  if (smtpUrl_) sendSmtp(mail);
}

namespace {
struct Upload {
  std::string data;
  size_t offset = 0;
};
size_t readChunk(char* buffer, size_t size, size_t count, void* user) {
  auto* up = static_cast<Upload*>(user);
  size_t n = std::min(size * count, up->data.size() - up->offset);
  std::memcpy(buffer, up->data.data() + up->offset, n);
  up->offset += n;
  return n;
}
std::string address(const std::string& from) {
  size_t lt = from.find('<'), gt = from.find('>');
  return lt != std::string::npos && gt != std::string::npos ? from.substr(lt, gt - lt + 1)
                                                            : "<" + from + ">";
}
}  // namespace

void Mailer::sendSmtp(const Mail& mail) {
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) throw std::runtime_error("smtp: curl init failed");
  Upload up;
  up.data = "From: " + from_ + "\r\nTo: <" + mail.to + ">\r\nSubject: " + mail.subject +
            "\r\nMIME-Version: 1.0\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + mail.text +
            "\r\n";
  curl_slist* rcpt = curl_slist_append(nullptr, ("<" + mail.to + ">").c_str());
  std::string fromAddress = address(from_);
  curl_easy_setopt(curl.get(), CURLOPT_URL, smtpUrl_->c_str());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, fromAddress.c_str());
  curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, rcpt);
  curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, readChunk);
  curl_easy_setopt(curl.get(), CURLOPT_READDATA, &up);
  curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 20L);
  CURLcode rc = curl_easy_perform(curl.get());
  curl_slist_free_all(rcpt);
  if (rc != CURLE_OK) throw std::runtime_error(std::string("smtp: ") + curl_easy_strerror(rc));
}

}  // namespace rimbawan::auth
