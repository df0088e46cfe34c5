/*
 * Spawns the program with posix_spawnp, its output and error streams opened on /dev/null, and
 * blocks until the child ends.
 */
#include "support/quiet_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>

namespace melvo::testing {

int runQuietProgram(const std::vector<std::string>& args, std::vector<std::string> env) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  const char* path = std::getenv("PATH");
  env.push_back(std::string("PATH=") + (path ? path : "/usr/bin:/bin"));
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  std::vector<char*> envp;
  // envp points into the strings of env, so nothing may be added to env after this.
  for (std::string& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // A raw wait status, not an exit code: on Linux, exit code 3 comes back as 768.
  int status = -1;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return status;
}

}  // namespace melvo::testing
