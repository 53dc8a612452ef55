// A new element with its class, id, text and attributes, appended to parent
// when one is given: how the page and the share panel make their controls.
export function element(tag, { className, id, text, parent, attributes = {} } = {}) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (id) made.id = id;
  if (text !== undefined) made.textContent = text;
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, value);
  if (parent) parent.append(made);
  return made;
}
