// Stands in for the desktop's opener in tests: writes the descriptors it was started with (one
// line, separated by spaces) and then its first argument to the file named by
// DESCRIPTOR_REPORT, complete or not at all.
#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  const char* report = getenv("DESCRIPTOR_REPORT");
  if (report == NULL || argc < 2) return 2;
  char descriptors[4096] = "";
  size_t used = 0;
  DIR* folder = opendir("/proc/self/fd");
  if (folder == NULL) return 3;
  for (struct dirent* entry; (entry = readdir(folder)) != NULL;) {
    if (entry->d_name[0] == '.' || atoi(entry->d_name) == dirfd(folder)) continue;
    used += (size_t)snprintf(descriptors + used, sizeof descriptors - used, "%s%s",
                             used > 0 ? " " : "", entry->d_name);
    if (used >= sizeof descriptors) return 4;
  }
  closedir(folder);
  char partial[4096];
  snprintf(partial, sizeof partial, "%s.partial", report);
  FILE* out = fopen(partial, "w");
  if (out == NULL) return 5;
  fprintf(out, "%s\n%s", descriptors, argv[1]);
  if (fclose(out) != 0) return 6;
  return rename(partial, report) == 0 ? 0 : 7;
}
