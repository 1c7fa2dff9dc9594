#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

// A listener on 127.0.0.1 at an ephemeral port, for requests that must not leave the machine.
// Answering: a thread accepts one connection, reads the request head and answers with `response`.
// Silent: the kernel accepts connections into the backlog, and nobody ever answers.
class LoopbackServer {
 public:
  enum class Mode { Answering, Silent };

  explicit LoopbackServer(Mode mode, std::string response =
                                         "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n"
                                         "Connection: close\r\n\r\nhello")
      : response_(std::move(response)) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 4);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (mode == Mode::Answering) thread_ = std::thread([this] { answerOne(); });
  }
  ~LoopbackServer() {
    if (thread_.joinable()) thread_.join();
    ::close(fd_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }
  // The request head the answering server read; waits for it to finish first.
  const std::string& request() {
    if (thread_.joinable()) thread_.join();
    return request_;
  }

  // A loopback port that nothing listens on (bound for a moment to get it, then released).
  static int closedPort() {
    LoopbackServer s(Mode::Silent);
    return s.port();
  }

 private:
  // Waits (bounded, in case no client ever comes) for the one connection and answers it.
  void answerOne() {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, 10000) <= 0) return;
    const int client = ::accept(fd_, nullptr, nullptr);
    if (client < 0) return;
    char buf[1024];
    std::string head;
    while (head.find("\r\n\r\n") == std::string::npos) {
      pollfd c{client, POLLIN, 0};
      if (::poll(&c, 1, 10000) <= 0) break;
      const ssize_t n = ::read(client, buf, sizeof buf);
      if (n <= 0) break;
      head.append(buf, static_cast<size_t>(n));
    }
    request_ = head;
    [[maybe_unused]] const ssize_t sent = ::write(client, response_.data(), response_.size());
    ::close(client);
  }

  int fd_ = -1;
  int port_ = 0;
  std::string response_;
  std::string request_;
  std::thread thread_;
};
