// Outgoing auth mail: every message is written to the outbox folder (one JSON file per message,
// with the link and code, for local use and tests) and sent over SMTP when one is configured.
#pragma once

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>

namespace rimbawan::auth {

struct Mail {
  std::string to;
  std::string type;  // signup, recovery, magiclink, invite, email_change
  std::string subject;
  std::string text;
  std::string link;
  std::string code;
  std::string tokenHash;
  std::string redirectTo;
};

class Mailer {
 public:
  Mailer(std::filesystem::path outbox, std::optional<std::string> smtpUrl, std::string from);
  // Throws std::runtime_error when the message could not be stored or sent.
  void send(const Mail& mail);

 private:
  void sendSmtp(const Mail& mail);
  std::filesystem::path outbox_;
  std::optional<std::string> smtpUrl_;
  std::string from_;
  std::atomic<unsigned> sequence_{0};
};

}  // namespace rimbawan::auth
