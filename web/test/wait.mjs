// Polls condition every 100 ms until it answers something truthy, which it
// returns; throws, naming what it waited for, once milliseconds have passed.
export async function waitFor(condition, milliseconds, what) {
  const end = Date.now() + milliseconds;
  for (;;) {
    const value = await condition();
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`timed out waiting for ${what}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}
