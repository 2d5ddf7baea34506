/* A hot-update assembly built as a native library, for the tests of the second host. Its one class,
   "HotFix_Project.Probe", is a record of what the entry was asked to do. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

typedef struct {
  int32_t initialize_calls;
  int32_t reset_calls;
  int32_t last_reset_reason;
} Probe;

static Probe probe = {0, 0, -1};

void HotFix_Project_GameEngineHotFix_Initialize(void) { ++probe.initialize_calls; }

void HotFix_Project_GameEngineHotFix_Reset(int32_t reason) {
  ++probe.reset_calls;
  probe.last_reset_reason = reason;
}

void* HotFix_Project_CreateObject(const char* full_name) {
  if (strcmp(full_name, "HotFix_Project.Probe") != 0) return NULL;
  Probe* copy = malloc(sizeof(Probe));
  if (copy) *copy = probe;
  return copy;
}

void HotFix_Project_DestroyObject(void* object) { free(object); }
