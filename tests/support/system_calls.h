// Test support: the system calls behind the player's files, watched and made to fail as a strange file system or a full disk would.
#pragma once

#include <string>
#include <vector>

// The files and folders fsync was called on since the last forget_syncs(),
// in order, each as the path its handle had at that moment.
std::vector<std::string> synced_paths();
void forget_syncs();

// Every link() fails with `error` (EPERM, as on a file system without hard
// links), until refuse_hard_links(0).
void refuse_hard_links(int error);

// Writes into files whose path starts with `prefix` take `bytes` more bytes
// in all, then fail with ENOSPC, as a disk filling up; an empty prefix ends it.
void fill_disk_after(const std::string& prefix, size_t bytes);
